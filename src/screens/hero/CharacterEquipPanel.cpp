#include <map>

#include "engine/scene/Fields.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/HeroMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipSlot.h"
#include "ui/slots/SlotPanel.h"

namespace Lumenfall {

// The selected hero's body parts. A piece dropped anywhere on the panel goes to the slot of its part.
class CharacterEquipPanel : public SlotPanel {
 public:
  void OnCreated() override {
    SlotPanel::OnCreated();
    Events().Subscribe<CharacterSelectedEventArgs>(
        this, [this](const CharacterSelectedEventArgs& message) { UpdateEquip(message.CharacterId); });
    Events().Subscribe(this, &CharacterEquipPanel::OnTakeOn);
  }

  void Start() override {
    for (const Handle<Slot>& slot : Slots()) {
      if (auto* part = dynamic_cast<CharacterEquipSlot*>(slot.Get())) slotDic.emplace(part->EquipType, part);
    }
    UpdateEquip(GameEntry::Character->GetCurrentSelectedId());
  }

  void EnterArea(SlotItem& other) override {
    if (CharacterEquipSlot* slot = SlotOf(other)) slot->EnterArea(other);
  }
  void ExitArea(SlotItem& other) override {
    if (CharacterEquipSlot* slot = SlotOf(other)) slot->ExitArea(other);
  }

  // A piece of the hero's own level can be worn.
  void Swap(SlotItem& item) override {
    const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
    const EquipRef piece = EquipItemView::PieceOf(&item);
    if (!hero || !piece) return;
    if (piece->Level > hero->level) {
      UIExtension::ShowToast("Equip/LowLevel");
      return;
    }
    SlotPanel::Swap(item);
    if (CharacterEquipSlot* slot = SlotOf(item)) slot->Swap(item);
  }

 private:
  CharacterEquipSlot* SlotOf(const SlotItem& item) const {
    const EquipRef piece = EquipItemView::PieceOf(&item);
    if (!piece) return nullptr;
    const auto found = slotDic.find(static_cast<EquipType>(GameEntry::Equip->GetEquipType(piece->CfgId)));
    return found == slotDic.end() ? nullptr : found->second.Get();
  }

  // A hero who is not hired leaves the slots as they are.
  void UpdateEquip(int characterId) {
    const CharacterData* hero = GameEntry::Character->Get(characterId);
    if (!hero) return;
    for (const CharacterEquipData& worn : hero->equipList) {
      const auto found = slotDic.find(static_cast<EquipType>(worn.Part));
      if (found != slotDic.end() && found->second) found->second->Init(worn.EquipId);
    }
  }

  // As a drop on the panel, so that nothing moves without a hero to wear it.
  void OnTakeOn(const EquipmentTakeOnEventArgs& message) {
    EquipItemView* cell = message.EquipItemView.Get();
    Slot* before = cell ? cell->GetSlot() : nullptr;
    if (!before) return;
    Swap(*cell);
    if (cell->GetSlot() != before) cell->OnSwapped(*before, *cell->GetSlot());
  }

  std::map<EquipType, Handle<CharacterEquipSlot>> slotDic;
};

LUMENFALL_BEHAVIOUR(CharacterEquipPanel);

}  // namespace Lumenfall
