/*
 * Loads and stores the battle records through the setting component. Nothing is cached here: each
 * call goes to the store, and the per-slot setters read the whole record, change one entry and
 * write it back.
 */
#include "battle/BattleRecords.h"

#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"

namespace Lumenfall {
namespace {

template <class Data>
Data StoredOrNew() {
  // A record not yet stored counts as a default one, so callers need no case for a new save.
  return GameEntry::Setting->GetObject<Data>(Data::kKey).value_or(Data{});
}

template <class Data>
void StoreForSlot(std::map<int, int> Data::*bySlot, int slot, int value) {
  // Starting from the stored record keeps the other slots; writing a fresh one would erase them.
  Data data = StoredOrNew<Data>();
  (data.*bySlot)[slot] = value;
  GameEntry::Setting->SetObject(Data::kKey, data);
}

}  // namespace

// A slot without an entry gives 0. The index adds it only to the temporary record, so the save is
// unchanged.
int BattleData::HeroIn(int slot) { return StoredOrNew<BattleData>().battleRole[slot]; }

void BattleData::StoreHero(int slot, int characterId) { StoreForSlot(&BattleData::battleRole, slot, characterId); }

int BattleSpeedUpTimeData::SecondsLeft(int slot) {
  return StoredOrNew<BattleSpeedUpTimeData>().battleSpeedUpTime[slot];
}

void BattleSpeedUpTimeData::StoreSeconds(int slot, int seconds) {
  StoreForSlot(&BattleSpeedUpTimeData::battleSpeedUpTime, slot, seconds);
}

// Each slot has a record of its own under Key(slot), and an empty result means that none is
// stored.
std::optional<BattleFinalData> BattleFinalData::Load(int slot) {
  return GameEntry::Setting->GetObject<BattleFinalData>(Key(slot));
}

void BattleFinalData::Store(int slot) const { GameEntry::Setting->SetObject(Key(slot), *this); }

std::optional<BattleTowerData> BattleTowerData::Load() { return GameEntry::Setting->GetObject<BattleTowerData>(kKey); }

void BattleTowerData::Store() const { GameEntry::Setting->SetObject(kKey, *this); }

}  // namespace Lumenfall
