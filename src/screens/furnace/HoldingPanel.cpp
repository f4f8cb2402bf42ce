/*
 * Keeps three things in step for a furnace panel: the held piece, what the slot shows, and the
 * furnace's holding list. Hold is the way in; ResumeData, DraggedBack and Consume are the ways
 * out, and each of them ends in Forget, which clears the piece, redraws and notifies the subclass.
 * The subscriptions belong to m_whileShown, so they last from OnEnabled to OnDisabled.
 */
#include "screens/furnace/HoldingPanel.h"

#include <fmt/format.h>

#include "engine/widgets/Text.h"
#include "shell/messages/FurnaceMessages.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "ui/bag/BagSlot.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipPropertyViewData.h"
#include "ui/equip/EquipSlot.h"
#include "ui/equip/EquipStar.h"
#include "ui/equip/EquipTexts.h"

namespace Lumenfall {

void HoldingPanel::Bind(Fields& field) {
  SlotPanel::Bind(field);
  field("text_name", text_name);
  field("text_type", text_type);
  field("text_level", text_level);
  field("equipStar", equipStar);
}

// Bind does not touch the slot, so each subclass must call this from its own Bind before anything
// uses m_slot.
void HoldingPanel::BindSlot(Fields& field, std::string_view slotField) { field(slotField, m_slot); }

void HoldingPanel::OnEnabled() {
  m_whileShown = std::make_unique<Tracked>();
  EventComponent& events = Events();
  events.Subscribe<MainViewChangedEventArgs>(WhileShown(), [this] { ResumeData(); });
  events.Subscribe<ChangeForgeUIFormEventArgs>(WhileShown(), [this](const auto& message) {
    // A message that names this panel's own tab leaves the piece alone, so tapping the open tab
    // again does not throw it out.
    if (!Holds(message.UserData, m_tabIndex)) ResumeData();
  });
  events.Subscribe<RemoveForgeSlotEquipmentEventArgs>(WhileShown(), [this](const auto& message) {
    // Every shown panel hears this message, and the two sides of the conversion tab even share a
    // tab number, so the slot decides whose piece it is.
    if (SlotIs(message.Forge.Get())) DraggedBack(message.Bag ? std::optional(message.Bag->Index) : std::nullopt);
  });
}

void HoldingPanel::OnDisabled() {
  // A piece must not stay on the holding list with no slot to show it.
  ResumeData();
  m_whileShown.reset();
}

void HoldingPanel::Hold(const EquipRef& piece) {
  if (!piece) return;
  GameDataComponent& furnace = *GameEntry::MyGameData;
  const EquipRef before = std::exchange(cachedEquipModel, piece);
  // The new piece leaves the bag first, so that the old one finds a cell even in a full bag.
  furnace.AddEquipmentCache(piece->Id, m_tabIndex);
  // Holding the same piece again must not release it, as that would undo the booking made just
  // above.
  if (before && before->Id != piece->Id) {
    Release(before->Id);
    Log::Info("替换熔炉槽装备事件：{}", before->Id);
  }
  const EquipRef shown = EquipItemView::PieceOf(m_slot->GetItem());
  // After a drag the slot already shows the piece; only one chosen in the popup still has to be
  // drawn.
  if (!shown || shown->Id != piece->Id) m_slot->ShowPiece(piece);
  // A cell dragged in from the bag still says where it came from; the detail popup offers its actions by this.
  if (EquipItemView* view = m_slot->View()) view->m_container = EquipmentContainerType::Forge;
  DrawTexts();
  Announce<RequestUpdateUIDataEventArgs>(this);
  OnHeldChanged();
}

void HoldingPanel::ResumeData() {
  // Falls back to the slot's own piece when none is cached, and is read before SetEmpty clears the
  // slot. When both are empty the method stops early, so a tab change followed by OnDisabled gives
  // the piece back and redraws only once.
  const EquipRef held = cachedEquipModel ? cachedEquipModel : EquipItemView::PieceOf(m_slot->GetItem());
  if (m_slot->GetItem()) m_slot->SetEmpty();
  if (!held) return;
  Release(held->Id);
  Forget();
}

void HoldingPanel::Consume() {
  if (!cachedEquipModel) return;
  const int64_t id = cachedEquipModel->Id;
  if (GameEntry::Bag->HasEquipment(id)) GameEntry::Bag->RemoveEquip(id);
  GameEntry::Equip->RemoveEquip(id);
  // Deleted first, so the holding list lets it go without putting it back.
  GameEntry::MyGameData->RemoveEquipmentCache(id, m_tabIndex);
  if (m_slot->GetItem()) m_slot->SetEmpty();
  Forget();
}

void HoldingPanel::Release(int64_t equipId) { GameEntry::MyGameData->RemoveEquipmentCache(equipId, m_tabIndex); }

void HoldingPanel::Forget() {
  cachedEquipModel.reset();
  DrawTexts();
  Announce<RequestUpdateUIDataEventArgs>(this);
  OnHeldChanged();
}

void HoldingPanel::DraggedBack(std::optional<int> bagIndex) {
  if (!cachedEquipModel) return;
  const int64_t id = cachedEquipModel->Id;
  Log::Info("移除熔炉槽装备事件:{}", EquipTexts::RowOf(*cachedEquipModel).NameText);
  const std::optional<int> cell = bagIndex ? CellForDraggedBack(*bagIndex) : std::nullopt;
  // Placed before Release, so the piece is already in the wanted cell when the list lets go of it.
  // The conversion tab returns the cell it was dropped on; forging and re-forging return none and
  // leave the choice of cell to Release.
  if (cell) GameEntry::Bag->AddEquipDirectly(id, *cell);
  Release(id);
  Forget();
}

void HoldingPanel::DrawTexts() {
  const EquipModel* piece = cachedEquipModel.get();
  text_name->SetText(piece ? EquipTexts::ColoredName(*piece) : "");
  text_type->SetText(piece ? EquipTexts::QualityAndType(*piece) : "");
  text_level->SetText(piece ? fmt::format("Lv{}", piece->Level) : "");
  equipStar->SetMaxStar(piece ? piece->MaxStar : 0);
  equipStar->SetCurStar(piece ? piece->CurStar : 0);
}

EquipRef HoldingPanel::TappedPiece(const EquipPropertyViewData& data) {
  if (!data.m_slotItem) return nullptr;
  const EquipRef shown = EquipItemView::PieceOf(data.m_slotItem.Get());
  // What the cell shows now comes before the model the popup was opened with, which serves only
  // when the cell shows no piece.
  return shown ? shown : data.equipModel;
}

}  // namespace Lumenfall
