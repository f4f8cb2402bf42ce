/*
 * Fills a slot with an equipment cell and remembers the piece it shows. Screens push a piece in
 * through ShowPiece or Init, which build the cell from the prefab, while OnUpdate goes the other
 * way and reads the piece back from the cell the slot now holds. New cells and those found by
 * OnUpdate both pass through Dress, where a subclass decides on stars and level.
 */
#include "ui/equip/EquipSlot.h"

#include "engine/templates/Template.h"
#include "state/Common.h"
#include "state/equipment/EquipmentComponent.h"
#include "ui/equip/EquipItemView.h"

namespace Lumenfall {

// Template attributes name a body part as the tables do.
inline EnumNames<EquipType> NamesOf(EquipType) {
  using enum EquipType;
  return {{"MAIN", MAIN}, {"SECOND", SECOND}, {"HAT", HAT},   {"NECKLACE", NECKLACE},
          {"RING", RING}, {"GLOVE", GLOVE},   {"COAT", COAT}, {"SHOE", SHOE}};
}

LUMENFALL_BEHAVIOUR(EquipSlot);
LUMENFALL_BEHAVIOUR(CharacterEquipSlot);
LUMENFALL_BEHAVIOUR(ForgeSlot);

void EquipSlot::Bind(Fields& field) {
  Slot::Bind(field);
  field("prefab", prefab);
  field("selectedFrame", selectedFrame);
}

EquipItemView* EquipSlot::View() const { return GetItem<EquipItemView>(); }

void EquipSlot::SetSelected(bool selected) { selectedFrame->SetActive(selected); }

void EquipSlot::EnterArea(SlotItem& other) {
  if (EquipItemView* view = View()) {
    view->EnterArea(other);
  } else {
    SetSelected(true);
  }
}

void EquipSlot::ExitArea(SlotItem& other) {
  if (EquipItemView* view = View()) {
    view->ExitArea(other);
  } else {
    SetSelected(false);
  }
}

void EquipSlot::OnClear() {
  SetSelected(false);
  equipModel = nullptr;
}

void EquipSlot::OnUpdate() {
  SetSelected(false);
  EquipItemView* view = View();
  equipModel = view ? view->GetEquipModel() : nullptr;
  if (view) Dress(*view);
}

void EquipSlot::Dress(EquipItemView& view) const { view.ShowStarsAndLevel(CellShowsStarsAndLevel()); }

void EquipSlot::ShowPiece(const EquipRef& piece) {
  // Whatever put a second cell here, the slot shows one piece.
  const std::vector<EquipItemView*> views = Holder().GetAllInChildren<EquipItemView>();
  for (size_t i = 1; i < views.size(); ++i) views[i]->GetNode().Destroy();
  EquipItemView* view = View();
  if (view) {
    view->m_container = CellContainer();
    // This refers to the cell's own member, so it is read before the cell is destroyed. With piece
    // 7 shown, asking for 7 keeps the cell, 9 destroys it and makes another below, and null
    // destroys it and makes none.
    const EquipRef& shown = view->GetEquipModel();
    if (!piece || !shown || shown->Id != piece->Id) {
      view->GetNode().Destroy();
      view = nullptr;
    }
  }
  if (!view && piece) CreateItem(piece);
  equipModel = piece;
}

void EquipSlot::Init(int64_t equipId) {
  if (EquipItemView* view = View()) view->GetNode().Destroy();
  // An id of 0 is not looked up; it becomes a null piece, for which no cell is made.
  ShowPiece(equipId ? GameEntry::Equip->GetEquip(equipId) : nullptr);
}

EquipItemView& EquipSlot::CreateItem(const EquipRef& piece) {
  auto& view = prefab->Instantiate<EquipItemView>(Holder());
  view.m_container = CellContainer();
  view.SetEquipModel(piece);
  view.SetSlot(this);
  // Last, so that the slot's choice about stars and level follows the drawing done by
  // SetEquipModel.
  Dress(view);
  return view;
}

void CharacterEquipSlot::Bind(Fields& field) {
  EquipSlot::Bind(field);
  field("EquipType", EquipType);
}

void ForgeSlot::Swap(SlotItem& other) {
  EquipSlot::Swap(other);
  // Called after the base's swap, so the listener finds the exchange done. An empty std::function
  // would throw when called, hence the test.
  if (ForgeSwap) ForgeSwap();
}

}  // namespace Lumenfall
