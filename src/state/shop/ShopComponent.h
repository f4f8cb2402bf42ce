#pragma once

#include <array>

#include "framework/FrameworkComponent.h"
#include "state/equipment/EquipModel.h"
#include "state/shop/ShopData.h"
#include "state/timer/TimerData.h"

namespace Lumenfall {

// Free and bought boxes, opened on request messages. It also keeps the clock of time spent away, and is the one
// component that hears the engine's focus changes and passes them on.
class ShopComponent : public FrameworkComponent {
 public:
  // Settings of the automatic dismantling: an int from -1 (off) up, one less than the best quality dismantled, and
  // whether suit pieces are spared.
  static constexpr const char* kAutoDecomposeKey = "autoDecomposeId";
  static constexpr const char* kDecomposeRetainKey = "IsDecomposeRetain";

  void Start() override;
  void OnApplicationFocus(bool focus) override;

  // Free boxes. An index outside them gives null.
  const BoxData* Item(int index) const;
  TimerRef GetTimer(int index) const;
  // -1 when no free box has that timer.
  int GetTimerIndexByTimerData(const std::string& label) const;
  bool IsAnyFreeBoxReady() const;
  bool CheckShopFreeBoxRedPointTip() const { return !Orvik && IsAnyFreeBoxReady(); }
  int TodayFreeBoxTimeSpeedUpCount() const;
  int TodayFreeBoxTimeSpeedUpSurplusCount() const;

  // Bought boxes. Null for what does not exist; valid until the page is next drawn.
  const BoxPage* Item(int currencyType, int gradeRank) const;
  const BoxData* Item(int currencyType, int gradeRank, int index) const;
  void SetItem(int currencyType, int gradeRank, BoxPage page);
  // Draws a page without keeping it. Empty, with an error logged, when the tables cannot give one.
  BoxPage RefurbishCurrencyBox(int gradeRank, int currencyType, bool video) const;
  // The highest open grade, from 1 and never beyond the table.
  int DeblockMaxPageIndex() const;
  // The page to show first, from 0.
  int InitPageIndex() const;
  bool CheckCurrencyBoxPageRedPointTip() const;

  // 0 the first time only: asking is what marks the first box as opened.
  int TotalOpenCount();
  void SaveLasetExitGameTime();
  void SaveData();

  const ShopData& MyShopData() const { return m_data; }
  // Seconds away, as found at start-up.
  int OffLineTime() const { return m_offLineTime; }
  bool IsInitGameDataFinished() const { return m_initFinished; }

  // For the box-odds panel: they draw from the test tables, fire OpenBoxResultEventArgs and grant nothing.
  bool TestOpenFreeBox(int index, int& id, int& level);
  BoxPage TestRefurbishCurrencyBox(int gradeRank, int currencyType);

  // When set, a free box that has been opened before costs a video.
  bool Orvik = false;

 private:
  void Load();
  void ApplyOfflineTime();
  void OnFocus(bool focus);
  Routine KeepAlive();
  static void SetElapsed(TimerData& timer, float seconds);

  static bool HasRoomOrToast();
  bool IsFirstBox() const;
  // What the first box ever holds, whichever it is.
  static BoxData FirstBox();
  // Makes the box's piece in the bag; null when that fails.
  EquipRef Unpack(const BoxData& box);
  void AutoDecompose(const EquipModel& piece);
  // `boxType` is 0 for a free box, 1 for gold and 2 for diamonds.
  void ReportOpenedBox(const BoxData& box, int boxType) const;

  void CreateFreeBoxTimers(bool newGame);
  bool IsReady(int index) const;
  void OpenFreeBox(int index);
  void OpenFreeBoxByVideo(int index);
  void StartCoolDown(int index);
  void SpeedUpFreeBoxes();
#ifdef LUMENFALL_DEVELOPMENT_AIDS
  void OnDeveloperKey(std::string_view key);
#endif

  void DrawMissingPages();
  void RedrawPage(int currencyType, int gradeRank, bool video);
  void OpenCurrencyBox(int currencyType, int gradeRank, int index);
  void RefurbishByVideo();

  ShopData m_data;
  std::array<TimerRef, kFreeBoxCount> FreeBoxTimer;
  std::optional<DateTime> CacheTime;  // When focus was lost.
  Task m_keepAlive;
  int m_offLineTime = 0;
  bool m_initFinished = false;
};

}  // namespace Lumenfall
