/*
 * Turns two pieces of equal level and quality into a new one at a price in diamonds. Each
 * EquipmentOverView tracks the piece on its own side and looks through otherView at the one it has
 * to match. When a side changes, it calls UpdateUIData on the tab, which gets the price through
 * IsEnable and enables the button only if there is one. Pieces also come and go by the select and
 * cancel requests of the detail popup, and OnClickedConfirmButton checks, starts and pays for the
 * conversion.
 */
#include "screens/furnace/ConversionPanel.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/analytics/StatUtil.h"
#include "shell/messages/FurnaceMessages.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipPropertyViewData.h"
#include "ui/equip/EquipSlot.h"

namespace Lumenfall {
namespace {

constexpr char kMismatch[] = "UI/Furnace/forge_LevelAndQuality";
constexpr char kTooFewDiamonds[] = "DiamondNotEnough";

}  // namespace

LUMENFALL_BEHAVIOUR(EquipmentOverView);
LUMENFALL_BEHAVIOUR(ConversionPanel);

bool SameLevelAndQuality(const EquipModel& one, const EquipModel& two) {
  const EquipmentComponent& equipment = *GameEntry::Equip;
  return one.Level == two.Level && equipment.GetQuality(one) == equipment.GetQuality(two);
}

// --- A side ---

void EquipmentOverView::Bind(Fields& field) {
  HoldingPanel::Bind(field);
  BindSlot(field, "slot");
  field("m_imgBackGround", m_imgBackGround);
  field("otherView", otherView);
  field("m_conversion", m_conversion);
}

void EquipmentOverView::OnEnabled() {
  HoldingPanel::OnEnabled();
  EventComponent& events = Events();
  // Both sides hear each message, so each first asks whether its own slot is meant.
  events.Subscribe<AddForgeSlotEquipmentEventArgs>(WhileShown(), [this](const auto& message) {
    if (SlotIs(message.Forge.Get())) Hold(EquipItemView::PieceOf(HoldingSlot().GetItem()));
  });
  events.Subscribe<SwapForgeSlotEquipmentEventArgs>(WhileShown(), [this](const auto& message) {
    // An exchange between the two sides concerns both; each re-reads its slot and redraws the tab,
    // so the last redraw comes after both have taken their new piece.
    if (!SlotIs(message.OldSlot.Get()) && !SlotIs(message.NewSlot.Get())) return;
    // Both sides are on the conversion tab, so the holding list does not change.
    cachedEquipModel = EquipItemView::PieceOf(HoldingSlot().GetItem());
    DrawTexts();
    OnHeldChanged();
  });
}

bool EquipmentOverView::Accepts(const EquipModel& piece) const {
  const EquipRef& other = otherView->Held();
  // An empty other side accepts anything, and a piece that the other side itself holds passes at
  // once. If the other side has a level 20 piece, a different one of level 30 is refused whatever
  // its quality.
  return !other || other->Id == piece.Id || SameLevelAndQuality(piece, *other);
}

void EquipmentOverView::EnterArea(SlotItem& other) {
  const EquipRef piece = EquipItemView::PieceOf(&other);
  if (piece && Accepts(*piece)) HoldingSlot().EnterArea(other);
}

void EquipmentOverView::Swap(SlotItem& other) {
  const EquipRef piece = EquipItemView::PieceOf(&other);
  if (!piece) return;
  if (Accepts(*piece)) {
    HoldingSlot().Swap(other);
  } else {
    UIExtension::ShowToast(kMismatch);
  }
  m_conversion->UpdateUIData();
}

void EquipmentOverView::OnHeldChanged() { m_conversion->UpdateUIData(); }

// --- The tab ---

void ConversionPanel::Bind(Fields& field) {
  field("m_txtConsumeDiamond", m_txtConsumeDiamond);
  field("m_btnConfirm", m_btnConfirm);
  field("left", left);
  field("right", right);
  field.Action("OnClickedConfirmButton", this, &ConversionPanel::OnClickedConfirmButton);
}

void ConversionPanel::OnEnabled() {
  // The subscriptions below are tied to this object, and each enabling replaces it with a new one.
  m_whileShown = std::make_unique<Tracked>();
  Events().Subscribe<RequestSelectedEquipmentToForgeEventArgs>(m_whileShown.get(), [this](const auto& message) {
    if (const auto* data = std::any_cast<EquipPropertyViewData>(&message.UserData)) Select(*data);
  });
  Events().Subscribe<RequestCancelEquipmentToForgeEventArgs>(m_whileShown.get(), [this](const auto& message) {
    if (const auto* data = std::any_cast<EquipPropertyViewData>(&message.UserData)) Cancel(*data);
  });
  UpdateUIData();
}

std::optional<int> ConversionPanel::IsEnable(int& level, int& quality) const {
  return IsEnable(level, quality, left->Held().get(), right->Held().get());
}

std::optional<int> ConversionPanel::IsEnable(int& level, int& quality, const EquipModel* one, const EquipModel* two) {
  // level and quality are written only once both pieces are there and match, so the callers start
  // them at 0.
  if (!one || !two || !SameLevelAndQuality(*one, *two)) return std::nullopt;
  level = one->Level;
  quality = GameEntry::Equip->GetQuality(*one);
  return GameEntry::MyGameData->GetTransformConsumeDiamondCount(level, quality);
}

void ConversionPanel::UpdateUIData() {
  int level = 0;
  int quality = 0;
  const std::optional<int> cost = IsEnable(level, quality);
  m_txtConsumeDiamond->SetText(cost ? std::to_string(*cost) : "");
  m_btnConfirm->SetInteractable(cost.has_value());
}

void ConversionPanel::Select(const EquipPropertyViewData& data) {
  const EquipRef piece = HoldingPanel::TappedPiece(data);
  if (!piece) return;
  EquipmentOverView& l = *left;
  for (const EquipmentOverView* side : {&l, right.Get()}) {
    // Tapping a piece that is already on a side does nothing, not even a toast.
    if (side->Held() && side->Held()->Id == piece->Id) return;
  }
  EquipmentOverView& r = *right;
  EquipmentOverView* receiver = nullptr;
  // The left side fills first and sets the measure. With left empty and a level 20 piece on the
  // right, a level 20 piece of the same quality goes left; once left is taken, only left is
  // compared and the right side receives.
  if (!l.Held()) {
    receiver = !r.Held() || SameLevelAndQuality(*piece, *r.Held()) ? &l : nullptr;
  } else {
    // A full conversion gives back its right-hand piece for the new one.
    receiver = SameLevelAndQuality(*piece, *l.Held()) ? &r : nullptr;
  }
  if (!receiver) {
    UIExtension::ShowToast(kMismatch);
    return;
  }
  receiver->Hold(piece);
}

void ConversionPanel::Cancel(const EquipPropertyViewData& data) {
  const EquipRef piece = HoldingPanel::TappedPiece(data);
  if (!piece) return;
  for (EquipmentOverView* side : {left.Get(), right.Get()}) {
    // The side is found by the piece's id, and a side that holds another piece is left alone.
    if (side->Held() && side->Held()->Id == piece->Id) side->ResumeData();
  }
}

void ConversionPanel::OnClickedConfirmButton() {
  int level = 0;
  int quality = 0;
  // Asked again at the click, not read from the label, so the price fits the pieces held now.
  const std::optional<int> cost = IsEnable(level, quality);
  if (!cost) {
    UIExtension::ShowToast(kTooFewDiamonds);
    return;
  }
  // Both pieces are out of the bag, so the new one needs a cell of its own.
  if (!GameEntry::Bag->HasEmptyGrid()) return;
  PropertyComponent& wallet = *GameEntry::Property;
  if (wallet.GetGem() < *cost) {
    UIExtension::ShowToast(kTooFewDiamonds);
    return;
  }
  // The checks come before the payment: a false result here returns with no diamonds taken and
  // neither side consumed.
  if (!GameEntry::MyGameData->StartTransformEquipment(level, quality)) return;
  wallet.MinusGem(*cost);
  left->Consume();
  right->Consume();
  // Both sides have been consumed by now, so the price and the button are drawn anew; the local
  // quality still holds the old pieces' value for the event.
  UpdateUIData();
  StatUtil::onEvent("FurnaceTurn", StatUtil::WithProgress({{"EquipQulity", quality}}));
}

}  // namespace Lumenfall
