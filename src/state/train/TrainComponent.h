#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/AttributesData.h"
#include "framework/FrameworkComponent.h"
#include "state/equipment/EquipModel.h"
#include "state/train/TrainData.h"

namespace Lumenfall {

// The suits that heroes complete by handing in pieces, which RequestAddEquipToTrainEventArgs does.
class TrainComponent : public FrameworkComponent {
 public:
  void Start() override;

  const AllTrainData& MyTrain() const { return m_data; }
  // Null or false for what is missing.
  const TrainData* Item(int characterId) const;
  const SuitParts* Item(int characterId, int suitId) const;
  bool Item(int characterId, int suitId, int partRowId) const;
  // Replaces an existing entry only.
  void SetItem(int characterId, const TrainData& data);

  void GetCollectProgress(int characterId, int suitId, int& collected, int& total) const;
  std::vector<int> GetCharacterNotCollectedEquipmentSet(int characterId) const;
  bool HasNotCollectedSuit(int characterId) const;
  bool IsFinishedTrain(int characterId, int suitId) const;
  // The bonuses of the finished suits.
  AttributesData GetCharacterAttributesData(int characterId) const;
  // Counts no suit, finished or not: the "Train" event has always reported 0 here.
  int GetFinishedSuitCount() const { return 0; }

  // The pieces of a row that nobody wears and that are not in the furnace.
  std::vector<int64_t> GetEquipArchieveIdByEquipmentDataRowId(int characterId, int rowId,
                                                              std::optional<int> level = {}) const;
  // Whether something can be handed in now.
  bool HasCollecableSuitEquipment(int characterId) const;

  void Test();

#ifdef LUMENFALL_DEVELOPMENT_AIDS
  // Setting TestAdd puts such a piece into the bag.
  void Update() override;
  int TestEquipmentId = 0;
  int TestLevel = 0;
  bool TestAdd = false;
#endif

 private:
  void Load();
  const OrderedMap<int, SuitParts>& SuitsOf(int characterId) const;
  SuitParts* SuitThatNeeds(int characterId, const EquipModel& piece);
  void HandIn(int characterId, int rowId, int64_t equipId);

  AllTrainData m_data;
};

}  // namespace Lumenfall
