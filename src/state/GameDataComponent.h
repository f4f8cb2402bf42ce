#pragma once

#include <limits>
#include <optional>

#include "engine/core/Math.h"
#include "framework/FrameworkComponent.h"
#include "state/reward/CollectionBook.h"

namespace Lumenfall {

struct GameData {
  static constexpr const char* kKey = "MyData";

  template <class Visitor>
  void Members(Visitor&) {}
};

struct ForgeEquipmentCacheData {
  static constexpr const char* kKey = "MyCache";

  std::vector<int64_t> CacheList;  // In the order placed.

  template <class Visitor>
  void Members(Visitor& member) {
    member("CacheList", CacheList);
  }
};

// The furnace's holding list and conversion, offline and daily gold, and the collection book.
class GameDataComponent : public FrameworkComponent {
 public:
  static constexpr int DailyMoreGoldMaxClaimCount = std::numeric_limits<int>::max();
  // The setting whose presence allows offline gold.
  static constexpr const char* kOffLineKey = "OffLine";

  void Start() override;
  void LateUpdate() override;

  // `tabIndex` is 0 for conversion, 1 for re-forge and 2 for forging.
  // Puts a piece on the holding list, taking it out of the bag if it is still there.
  void AddEquipmentCache(int64_t equipId, int tabIndex);
  // Lets a piece go: unless it has been deleted or put into a bag cell before, it goes to the first empty one; with
  // none, it stays on the list and returns by itself once a cell is free. The result tells whether it was on the list,
  // not whether it has left it.
  bool RemoveEquipmentCache(int64_t equipId, int tabIndex);
  bool HasEquipmentIdInCache(int64_t equipId) const;
  // Of the first piece in a furnace slot; absent while the slots are empty.
  std::optional<int> ForgeLevel() const;
  std::optional<int> ForgeQuality() const;
  std::optional<int> ForgeStar() const;

  std::optional<int> GetTransformConsumeDiamondCount(int level, int quality) const;
  // Makes the new piece in the bag and shows it. It can fail: take the gems and the old pieces only once it is true.
  bool StartTransformEquipment(int level, int quality);

  // Gold per minute.
  int GetGoldIncome() const;
  int DailyMoreGoldClaimCount() const;
  int DailyMoreGoldSurplusClaimCount() const { return DailyMoreGoldMaxClaimCount - DailyMoreGoldClaimCount(); }

  CollectionBook& Book() { return m_book; }
  const GameData& MyData() const { return m_data; }
  const ForgeEquipmentCacheData& MyCache() const { return m_cache; }
  // The main view's tab.
  int CurrentUIFormIndex() const { return m_currentUIFormIndex; }
  bool IsFirstEnterGame() const;
  void SetIsFirstEnterGame(bool first);

  // From "#RRGGBB"; white for anything else.
  static Color GetColor(std::string_view text);
  void OpenInterFaceEvent(const std::string& faceId) const;

 private:
  void Load();
  void OnGameDataReady();
  void OfferGoldForTimeAway() const;
  void ClaimDailyMoreGold(int gold);
  void Return(int64_t equipId);
  void ReturnWaitingPieces();
  EquipRef FirstPieceInSlot() const;

  GameData m_data;
  ForgeEquipmentCacheData m_cache;
  std::vector<int64_t> m_waiting;  // On the holding list, but in no slot: they wait for a bag cell.
  CollectionBook m_book;
  int m_currentUIFormIndex = 0;
};

}  // namespace Lumenfall
