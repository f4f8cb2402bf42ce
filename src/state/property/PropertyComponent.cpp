/*
 * Holds the gold and gem totals and routes each change through SetGold or SetGem, which update the
 * total, store it and then fire the event, so listeners already read the new value.
 */
#include "state/property/PropertyComponent.h"

#include "state/Common.h"

namespace Lumenfall {

void PropertyComponent::Start() {
  Events().Subscribe<StartInitGameDataEventArgs>(this, [this] { Load(); });
}

void PropertyComponent::Load() {
  // Without a stored record the defaults, 1000 gold and no gems, are written and saved at once.
  if (Restore(propertyData)) return;
  Store(propertyData);
  Settings().Save();
}

void PropertyComponent::AddGold(double gold) { SetGold(GetGold() + gold, gold); }

// Added in 64 bits, so the sum cannot overflow before Saturate brings it back to int.
void PropertyComponent::AddGem(int gem) { SetGem(Saturate(int64_t{GetGem()} + gem), gem); }

bool PropertyComponent::MinusGold(double gold) {
  if (gold > GetGold()) return false;
  SetGold(GetGold() - gold, gold);
  return true;
}

bool PropertyComponent::MinusGem(int gem) {
  if (gem > GetGem()) return false;
  SetGem(Saturate(int64_t{GetGem()} - gem), gem);
  return true;
}

void PropertyComponent::SetGold(double total, double announcedAmount) {
  propertyData.gold = total;
  Store(propertyData);
  Events().Fire(this, GoldChangedEventArgs::Create(total, announcedAmount));
}

void PropertyComponent::SetGem(int total, int announcedAmount) {
  propertyData.gem = total;
  Store(propertyData);
  Events().Fire(this, GemChangedEventArgs::Create(total, announcedAmount));
}

}  // namespace Lumenfall
