/*
 * Works out which marks one bag cell shows from its piece, the selected hero and the open furnace
 * tab. Messages and piece changes merely set waitUpdate, and the next Update recomputes the hero
 * marks once, however many requests came in. The furnace grey goes another way: while a tab's rule
 * is in force, Update evaluates it afresh every frame. Hero marks belong to Bag cells and the
 * furnace rule is set on ForgeBag cells, which is how both can use img_gray. The tick for
 * dismantling has no flag of its own; the active state of its node is the record.
 */
#include "ui/bag/BagSlot.h"

#include "data/rows/EquipmentRows.h"
#include "shell/messages/FurnaceMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipTexts.h"

namespace Lumenfall {
namespace {

constexpr int kConversionTab = 0;
constexpr int kForgingTab = 2;

}  // namespace

LUMENFALL_BEHAVIOUR(BagSlot);

void BagSlot::Bind(Fields& field) {
  EquipSlot::Bind(field);
  field("img_breakSelected", img_breakSelected);
  field("img_strength", img_strength);
  field("img_gray", img_gray);
}

void BagSlot::OnCreated() {
  EquipSlot::OnCreated();
  img_breakSelected->SetActive(false);
  img_strength->SetActive(false);
  img_gray->SetActive(false);
  const auto refresh = [this] { UpdateStrength(); };
  Events().Subscribe<EquipmentTakeOnEventArgs>(this, refresh);
  Events().Subscribe<EquipmentTakeOffEventArgs>(this, refresh);
  Events().Subscribe<CharacterSelectedEventArgs>(this, refresh);
  Events().Subscribe<RequestUpdateBagDataEventArgs>(this, refresh);
  Events().Subscribe<RequestCheckForgeEquipmentEventArgs>(this, [this](const RequestCheckForgeEquipmentEventArgs& m) {
    // The pointer form of any_cast gives null when the payload is not an int, which then counts as
    // no tab.
    const int* tab = std::any_cast<int>(&m.UserData);
    if (SlotContainerType != EquipmentContainerType::ForgeBag) return;
    // Update writes the grey only while a rule is in force, so the last tab's grey would stay if
    // it were not cleared here. Tab 2 sets the check to 2; tab 1 sets it to -1 and the cell stays
    // clear.
    img_gray->SetActive(false);
    m_furnaceCheck = tab && (*tab == kConversionTab || *tab == kForgingTab) ? *tab : -1;
  });
  Events().Subscribe<BagSlotOnSelectEventArgs>(this, [this](const BagSlotOnSelectEventArgs& m) {
    // The cell that sent the message keeps its selection and the others drop theirs, so at most
    // one stays selected.
    if (!Holds<BagSlot*>(m.UserData, this)) EquipSlot::SetSelected(m_selected = false);
  });
}

// A page that was folded away missed the refreshes that it was asked for.
void BagSlot::OnEnabled() { waitUpdate = true; }

void BagSlot::Update() {
  // The flag is cleared before the work, so a request made during MarkForHero lasts until the next
  // frame.
  if (std::exchange(waitUpdate, false)) MarkForHero();
  if (m_furnaceCheck >= 0) img_gray->SetActive(FurnaceRefuses());
  // Comes after MarkForHero, so that on the storage page a mark set in this same frame is hidden
  // again.
  if (GameEntry::MyGameData->CurrentUIFormIndex() == MainPage::kStorage) img_strength->SetActive(false);
}

void BagSlot::SetBagItemModel(const BagItemModel& model) {
  // An entry whose piece has Id 0 counts as empty, just like one without a piece.
  ShowPiece(model.EquipModel && model.EquipModel->Id ? model.EquipModel : nullptr);
  OnPieceChanged();
}

void BagSlot::OnClear() {
  EquipSlot::OnClear();
  OnPieceChanged();
}

void BagSlot::OnUpdate() {
  EquipSlot::OnUpdate();
  OnPieceChanged();
}

void BagSlot::OnPieceChanged() {
  // The view may have changed with the piece, so it is told the mode again. In dismantle mode it
  // must let the pointer through, or the cell would not get the tap that ticks it.
  if (EquipItemView* view = View()) view->SetCatchesPointer(!m_breaking);
  if (!Piece()) {
    img_breakSelected->SetActive(false);
    img_strength->SetActive(false);
  }
  UpdateStrength();
}

void BagSlot::SetSelected(bool selected) {
  m_selected = selected;
  EquipSlot::SetSelected(selected);
  if (selected) Events().FireNow(this, BagSlotOnSelectEventArgs::Create(this));
}

void BagSlot::OnPointerClick(const PointerEvent&) {
  if (Piece()) SetBreakSelected(!BreakSelected());
  // Sent for an empty cell too, although nothing was ticked.
  Events().Fire(this, BreakEventArgs::Create(BreakEventArgs::EventId));
}

void BagSlot::SetBreaking(bool breaking) {
  m_breaking = breaking;
  if (EquipItemView* view = View()) view->SetCatchesPointer(!breaking);
  if (!breaking) SetBreakSelected(false);
}

void BagSlot::SetBreakSelected(bool selected) { img_breakSelected->SetActive(selected && Piece()); }

// Only the hero page marks pieces; elsewhere the request is dropped.
void BagSlot::UpdateStrength() {
  if (SlotContainerType == EquipmentContainerType::Bag) waitUpdate = true;
}

void BagSlot::MarkForHero() {
  if (SlotContainerType != EquipmentContainerType::Bag) return;
  const EquipRef& piece = Piece();
  if (!View() || !piece || !piece->Id) {
    img_strength->SetActive(false);
    img_gray->SetActive(false);
    return;
  }
  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  // Without a hero there is nothing to compare with, and both marks stay as they were.
  if (!hero) return;
  const int part = GameEntry::Equip->GetEquipType(piece->CfgId);
  // Holds when the hero has no entry for the part, wears nothing there, or the worn piece cannot
  // be found. Otherwise the strength must be greater: 120 against 120 gives no mark.
  bool stronger = true;
  for (const CharacterEquipData& worn : hero->equipList) {
    if (worn.Part != part) continue;
    if (worn.EquipId) {
      const EquipRef wornPiece = GameEntry::Equip->GetEquip(worn.EquipId);
      stronger = !wornPiece || piece->strength > wornPiece->strength;
    }
    break;
  }
  img_strength->SetActive(stronger);
  // A hero of level 9 greys a piece of Level 10; at level 10 the grey goes.
  img_gray->SetActive(hero->level < piece->Level);
}

bool BagSlot::FurnaceRefuses() const {
  const EquipRef& piece = Piece();
  if (!piece) return false;
  if (m_furnaceCheck == kForgingTab) return piece->CurStar >= piece->MaxStar;
  const int quality = EquipTexts::RowOf(*piece).Quality;
  const GameDataComponent& game = *GameEntry::MyGameData;
  const std::optional<int> level = game.ForgeLevel();
  const std::optional<int> chosenQuality = game.ForgeQuality();
  if (level && chosenQuality) {
    // Once both are chosen, just the pieces that match both stay clear, and even they are refused
    // when the bag counts none.
    return piece->Level != *level || quality != *chosenQuality ||
           GameEntry::Bag->GetEquipmentCount(*level, *chosenQuality) < 1;
  }
  // With nothing chosen, the only piece of its kind has nothing to be converted with.
  if (!level && !chosenQuality) return GameEntry::Bag->GetEquipmentCount(piece->Level, quality) == 1;
  return false;
}

}  // namespace Lumenfall
