/*
 * Records which pieces of which suits a hero has handed in, and turns finished suits into bonuses.
 * Load restores the record and fills its gaps from the tables once StartInitGameDataEventArgs
 * arrives; before that the queries answer as for unknown heroes. A request event leads to HandIn,
 * which checks the piece, takes it from the player, marks it in m_data and stores the record
 * before listeners hear of it. The queries on the record read through Item and SuitsOf, which give
 * null or an empty map instead of failing.
 */
#include "state/train/TrainComponent.h"

#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/storage/StroageComponent.h"

namespace Lumenfall {
namespace {

// Also true for a suit with no parts.
bool IsComplete(const SuitParts& parts) { return std::ranges::all_of(parts, &std::pair<int, bool>::second); }

bool IsInUse(int64_t equipId) {
  return GameEntry::Character->IsWorn(equipId) || GameEntry::MyGameData->HasEquipmentIdInCache(equipId);
}

// The level of the pieces that a suit takes; nothing until the hero has reached it.
std::optional<int> LevelTaken(int characterId, int suitId) {
  const CharacterData* hero = GameEntry::Character->Get(characterId);
  const DRTrain* row = Tables().GetTrainDataRowBySuitId(suitId);
  // With a LimitLevel of 20 a hero at 19 gets nothing, and one at 35 still gets 20.
  if (!hero || !row || hero->level < row->LimitLevel) return std::nullopt;
  return row->LimitLevel;
}

}  // namespace

void TrainComponent::Start() {
  Events().Subscribe<StartInitGameDataEventArgs>(this, [this] { Load(); });
  Events().Subscribe<RequestAddEquipToTrainEventArgs>(this, [this](const auto& request) {
    HandIn(request.CharacterId, request.EquipmentDataRowId, request.EquipmentArchieveId);
  });
}

// Adds whatever the tables have and the record lacks, which for a new game is everything.
void TrainComponent::Load() {
  Restore(m_data);
  for (const DRCharacter& hero : Tables().Character) {
    TrainData& training = m_data.AllCharacterTrainData[hero.Id()];
    training.CharacterId = hero.Id();
    for (const DRTrain* row : Tables().GetCharacterTrainDataTable(hero.Id())) {
      const DRSuit* suit = Tables().GetSuitDataRow(row->SuitId);
      if (!suit) {
        Log::Error("Train row {}: no Suit row {}", row->Id(), row->SuitId);
      } else if (!training.SuitStatus.contains(row->SuitId)) {
        // A suit already recorded is skipped whole, so parts that were handed in are not set back
        // to false.
        SuitParts& parts = training.SuitStatus[row->SuitId];
        for (const int part : suit->SuitPart) parts[part] = false;
      }
    }
  }
  Store(m_data);
}

const TrainData* TrainComponent::Item(int characterId) const { return m_data.AllCharacterTrainData.Find(characterId); }

const SuitParts* TrainComponent::Item(int characterId, int suitId) const { return SuitsOf(characterId).Find(suitId); }

bool TrainComponent::Item(int characterId, int suitId, int partRowId) const {
  const SuitParts* parts = Item(characterId, suitId);
  const bool* collected = parts ? parts->Find(partRowId) : nullptr;
  return collected && *collected;
}

void TrainComponent::SetItem(int characterId, const TrainData& data) {
  if (TrainData* existing = m_data.AllCharacterTrainData.Find(characterId)) *existing = data;
  Store(m_data);
}

const OrderedMap<int, SuitParts>& TrainComponent::SuitsOf(int characterId) const {
  // Static, so that the reference returned for an unknown hero stays valid.
  static const OrderedMap<int, SuitParts> kNone;
  const TrainData* training = Item(characterId);
  return training ? training->SuitStatus : kNone;
}

// Three of five parts handed in give 3 and 5; an unknown hero or suit gives 0 and 0.
void TrainComponent::GetCollectProgress(int characterId, int suitId, int& collected, int& total) const {
  const SuitParts* parts = Item(characterId, suitId);
  collected = parts ? std::ranges::count(*parts, true, &std::pair<int, bool>::second) : 0;
  total = parts ? static_cast<int>(parts->size()) : 0;
}

std::vector<int> TrainComponent::GetCharacterNotCollectedEquipmentSet(int characterId) const {
  std::vector<int> rows;
  for (const auto& [suitId, parts] : SuitsOf(characterId)) {
    for (const auto& [rowId, collected] : parts) {
      // A row that is missing from two suits is listed twice.
      if (!collected) rows.push_back(rowId);
    }
  }
  return rows;
}

bool TrainComponent::HasNotCollectedSuit(int characterId) const {
  return std::ranges::any_of(SuitsOf(characterId), [](const auto& suit) { return !IsComplete(suit.second); });
}

bool TrainComponent::IsFinishedTrain(int characterId, int suitId) const {
  const SuitParts* parts = Item(characterId, suitId);
  // The parts alone are not enough: the Train table must still pair this hero with this suit.
  return parts && IsComplete(*parts) && Tables().Train.First([=](const DRTrain& row) {
    return row.CharacterId == characterId && row.SuitId == suitId;
  });
}

AttributesData TrainComponent::GetCharacterAttributesData(int characterId) const {
  AttributesData total;
  for (const DRTrain* row : Tables().GetCharacterTrainDataTable(characterId)) {
    if (IsFinishedTrain(characterId, row->SuitId))
      total.Add(CacheDataTableComponent::GetTalentAttributes(row->Attribute));
  }
  return total;
}

std::vector<int64_t> TrainComponent::GetEquipArchieveIdByEquipmentDataRowId(int /*characterId*/, int rowId,
                                                                            std::optional<int> level) const {
  std::vector<int64_t> ids = GameEntry::Equip->GetEquipArchieveIdSetByEquipmentDataRowId(rowId, level);
  std::erase_if(ids, IsInUse);
  return ids;
}

bool TrainComponent::HasCollecableSuitEquipment(int characterId) const {
  for (const auto& [suitId, parts] : SuitsOf(characterId)) {
    const auto level = LevelTaken(characterId, suitId);
    if (!level) continue;
    for (const auto& [rowId, collected] : parts) {
      if (!collected && !GetEquipArchieveIdByEquipmentDataRowId(characterId, rowId, level).empty()) return true;
    }
  }
  return false;
}

SuitParts* TrainComponent::SuitThatNeeds(int characterId, const EquipModel& piece) {
  TrainData* training = m_data.AllCharacterTrainData.Find(characterId);
  if (!training) return nullptr;
  for (auto& [suitId, parts] : training->SuitStatus) {
    const bool* collected = parts.Find(piece.CfgId);
    // An empty level equals no number, so a hero below the limit is refused here too. When several
    // suits lack the same row, the first in the record's order gets the piece.
    if (collected && !*collected && LevelTaken(characterId, suitId) == piece.Level) return &parts;
  }
  return nullptr;
}

void TrainComponent::HandIn(int characterId, int rowId, int64_t equipId) {
  const EquipRef piece = GameEntry::Equip->GetEquip(equipId);
  // The null test comes first, as the later ones read the piece. A piece that is in use, or of
  // another row than the request names, is refused before any suit is searched.
  SuitParts* suit = piece && piece->CfgId == rowId && !IsInUse(equipId) ? SuitThatNeeds(characterId, *piece) : nullptr;
  if (!suit) {
    Log::Info("Hero {} cannot take piece {} for training", characterId, equipId);
    return;
  }

  // Nothing has changed up to here, so a refused piece stays where it was. Bag, equipment and
  // storage are then all told, since the request does not say where the piece lies.
  GameEntry::Bag->ReplaceEquip(equipId, 0);
  GameEntry::Equip->RemoveEquip(equipId);
  GameEntry::MyStroage->RemoveEquip(equipId);
  (*suit)[rowId] = true;
  Store(m_data);

  AnnounceNow<AddSuitEquipToTrainSuccessEventArgs>(this);
  AnnounceNow<RequestUpdateStroageUIDataEventArgs>(this);
  Announce<RequestCheckTrainRedPointTipEventArgs>(this);
  // IsActivation is 1 when this piece completed the suit and 0 otherwise.
  StatUtil::onEvent(
      "Train", StatUtil::WithProgress({{"Num", GetFinishedSuitCount()}, {"IsActivation", int{IsComplete(*suit)}}}));
}

void TrainComponent::Test() { UIExtension::OpenPopup(""); }

#ifdef LUMENFALL_DEVELOPMENT_AIDS
void TrainComponent::Update() {
  // The exchange clears the switch, so one setting adds one piece and not one in each frame.
  if (std::exchange(TestAdd, false)) GameEntry::Bag->AddEquip(TestEquipmentId, TestLevel);
}
#endif

}  // namespace Lumenfall
