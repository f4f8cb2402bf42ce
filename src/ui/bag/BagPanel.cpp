/*
 * Shows the bag's entries in a grid of cells and lets the player dismantle ticked pieces for
 * diamonds. Bag events repaint single cells or the whole grid. ClickBreak first enters the
 * dismantling mode and, pressed again, confirms it; ClickSort sorts, or cancels while that mode is
 * on. The mode lives in breaking and m_diamondSplit, and both ways out pass through EndBreak,
 * which puts the buttons and cells back. Cells are cast to BagSlot without a test, which AddSlot
 * makes possible by refusing other kinds.
 */
#include "ui/bag/BagPanel.h"

#include <string_view>

#include "data/rows/EquipmentRows.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "shell/analytics/StatUtil.h"
#include "state/Common.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "ui/bag/BagSlot.h"
#include "ui/bag/Dismantling.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipTexts.h"
#include "ui/form/UISound.h"
#include "ui/popups/PopupData.h"

namespace Lumenfall {
namespace {

// The first release had no sorting.
constexpr std::string_view kVersionWithoutSort = "1.0.0";

float DiamondSplitInScene() {
  const std::vector<DismantleBonusSource*> sources = SceneRoot().GetAllInChildren<DismantleBonusSource>();
  // The first source found decides; without one the price gets no bonus.
  return sources.empty() ? 0 : sources.front()->DiamondSplit();
}

// In single precision and truncated, as the price has always been reckoned.
int WithBonus(float diamondSplit, int sum) { return static_cast<int>((diamondSplit + 1) * static_cast<float>(sum)); }

// Only what is still in the bag is dismantled and paid for, as a confirmation may have stayed open meanwhile.
void Dismantle(const std::vector<int64_t>& chosen, float diamondSplit) {
  std::vector<int64_t> pieces;
  int sum = 0;
  for (const int64_t id : chosen) {
    const EquipRef piece = GameEntry::Bag->HasEquipment(id) ? GameEntry::Equip->GetEquip(id) : nullptr;
    if (!piece) continue;
    pieces.push_back(id);
    sum += GameEntry::Equip->GetBreakDiamond(*piece);
  }
  if (pieces.empty()) return;
  // The bonus goes on the sum and not on each piece: at a split of 0.25 two pieces worth 3 pay 7
  // (from 7.5), not 3 + 3.
  GameEntry::Property->AddGem(WithBonus(diamondSplit, sum));
  GameEntry::Bag->RemoveEquip(pieces);
  GameEntry::Equip->RemoveEquip(pieces);
  PlaySoundOf(&DRMusic::BreakDown);
}

}  // namespace

LUMENFALL_BEHAVIOUR(BagPanel);

void BagPanel::Bind(Fields& field) {
  GridSlotPanel::Bind(field);
  field("text_count", text_count);
  field("text_diamond", text_diamond);
  field("m_countLine", m_countLine);
  field("m_diamondLine", m_diamondLine);
  field("btn_break", btn_break);
  field("text_break", text_break);
  field("btn_sort", btn_sort);
  field("text_sort", text_sort);
  field("select_all", select_all);
  field.Action("ClickBreak", this, &BagPanel::ClickBreak);
  field.Action("ClickSort", this, &BagPanel::ClickSort);
}

void BagPanel::OnCreated() {
  GridSlotPanel::OnCreated();
  Events().Subscribe<BagChangedEventArgs>(this, [this](const BagChangedEventArgs& m) {
    // The index and the model are both tested, as the message may name a cell that this panel
    // lacks or carry no entry. The count is shown either way.
    if (m.Index >= 0 && m.Index < std::ssize(slots) && m.BagItemModel) Cell(m.Index).SetBagItemModel(*m.BagItemModel);
    ShowCount();
  });
  Events().Subscribe(this, &BagPanel::OnTakeOff);
  Events().Subscribe<BagBatchRemoveEventArgs>(this, [this](const BagBatchRemoveEventArgs& m) {
    for (const int index : m.RemoveIndexList) {
      if (index < 0 || index >= std::ssize(slots)) continue;
      Cell(index).SetEmpty();
    }
    ShowCount();
  });
  Events().Subscribe<BreakEventArgs>(this, [this] { Recount(); });
  Events().Subscribe<BagSortEventArgs>(this, [this] { OnSorted(); });
  Events().Subscribe<RequestUpdateOtherBagUIDataEventArgs>(this, [this] { ShowEntries(); });
  Events().Subscribe<RequestDisableBreakModelEventArgs>(this, [this] { EndBreak(); });
  Events().Subscribe<RequestUpdateUIDataEventArgs>(this, [this] { UpdateUIData(); });
  btn_sort->SetActive(std::string_view(LUMENFALL_VERSION) != kVersionWithoutSort);
  select_all->Changed.Connect(this, &BagPanel::SelectAll);
  ShowBreaking(false);
}

void BagPanel::Start() { UpdateUIData(); }

BagSlot& BagPanel::Cell(int index) const { return static_cast<BagSlot&>(*slots.at(index)); }

void BagPanel::AddSlot(Slot& slot) {
  if (!dynamic_cast<BagSlot*>(&slot))
    throw std::invalid_argument(GetNode().Path() + ": a bag holds only BagSlot cells");
  GridSlotPanel::AddSlot(slot);
}

void BagPanel::UpdateUIData() {
  ShowEntries();
  ShowCount();
}

void BagPanel::ShowEntries() {
  const std::vector<BagItemModel> items = GameEntry::Bag->GetAllItems();
  // Stops at the shorter of the two lists; cells past the last entry are left as they were.
  for (int i = 0; i < std::ssize(items) && i < std::ssize(slots); ++i) Cell(i).SetBagItemModel(items[i]);
}

// Twelve pieces in a panel of 40 cells read "12/40".
void BagPanel::ShowCount() { text_count->SetText(fmt::format("{}/{}", GameEntry::Bag->GetEquipCount(), slots.size())); }

void BagPanel::OnSorted() {
  ShowEntries();
  Events().Fire(this, OnBagSortEventArgs::Create(SlotContainerType));
}

// Every bag page hears it; the first to take the piece books it, and the others then find it in the bag already.
void BagPanel::OnTakeOff(const EquipmentTakeOffEventArgs& message) {
  EquipItemView* view = message.EquipItemView.Get();
  // Read before Swap moves the view, since OnSwapped needs the slot it came from.
  Slot* before = view ? view->GetSlot() : nullptr;
  if (!before || dynamic_cast<BagSlot*>(before)) return;
  Slot* free = FirstFreeSlot();
  if (!free) return;
  free->Swap(*view);
  view->OnSwapped(*before, *free);
}

void BagPanel::ClickSort() {
  if (breaking) {
    EndBreak();
    PlaySoundOf(&DRMusic::Buttom);
    return;
  }
  GameEntry::Bag->SortEquip();
  PlaySoundOf(&DRMusic::SortOut);
}

void BagPanel::ClickBreak() { breaking ? ConfirmBreak() : BeginBreak(); }

void BagPanel::BeginBreak() {
  breaking = true;
  // Read once on entry, so the price shown and the price paid use the same split.
  m_diamondSplit = DiamondSplitInScene();
  ShowBreaking(true);
  text_diamond->SetText("0");
  Events().FireNow(this, EnableBreakModelEventArgs::Create(this));
  PlaySoundOf(&DRMusic::Buttom);
}

void BagPanel::ShowBreaking(bool on) {
  for (const Handle<Slot>& slot : slots) static_cast<BagSlot&>(*slot).SetBreaking(on);
  text_break->SetText(Translate(on ? "Bag/Yes" : "Bag/Break"));
  text_sort->SetText(Translate(on ? "Bag/No" : "Bag/Sort"));
  m_countLine->SetActive(!on);
  m_diamondLine->SetActive(on);
  if (!on) select_all->SetOn(false);
  select_all->SetActive(on);
}

void BagPanel::ConfirmBreak() {
  const std::vector<int64_t> pieces = TickedPieces();
  const int diamonds = WithBonus(m_diamondSplit, SumOfTicked());
  // With nothing of value ticked the press just leaves the mode.
  if (diamonds <= 0) {
    PlaySoundOf(&DRMusic::Buttom);
  } else {
    const bool anyTop = std::ranges::any_of(slots, [](const Handle<Slot>& slot) {
      const auto& cell = static_cast<BagSlot&>(*slot);
      return cell.BreakSelected() && EquipTexts::RowOf(*cell.Piece()).Quality == kTopQuality;
    });
    if (anyTop) {
      // The popup can outlive the mode, so it gets copies of the ids and the split and does not
      // touch the panel; Dismantle then checks the ids again.
      UIExtension::OpenPopup(
          "BreakTipUIForm",
          BreakTipUIFormData{[pieces, split = m_diamondSplit](BreakTipUIForm&) { Dismantle(pieces, split); }, {}});
    } else {
      Dismantle(pieces, m_diamondSplit);
    }
    Announce<RequestCheckTrainRedPointTipEventArgs>(this);
  }
  EndBreak();
}

void BagPanel::EndBreak() {
  // The request to leave the mode may arrive when it is already off, and must not be counted or
  // announced then.
  if (!breaking) return;
  // Counted for a cancel as well as for a confirmation.
  StatUtil::onEvent("EquipOperating", StatUtil::WithProgress({{"Equip", "2"}}));
  // Cleared before ShowBreaking switches select_all off, so that SelectAll ignores the change and
  // neither recounts nor plays a sound.
  breaking = false;
  ShowBreaking(false);
  ShowCount();
  Events().FireNow(this, DisableBreakModelEventArgs::Create(this));
}

void BagPanel::SelectAll(bool selected) {
  if (!breaking) return;
  for (const Handle<Slot>& slot : slots) static_cast<BagSlot&>(*slot).SetBreakSelected(selected);
  Recount();
  PlaySoundOf(&DRMusic::EquipSelected);
}

int BagPanel::SumOfTicked() const {
  int sum = 0;
  for (const Handle<Slot>& slot : slots) {
    const auto& cell = static_cast<BagSlot&>(*slot);
    // Relies on a ticked cell holding a piece, since Piece is dereferenced untested; ConfirmBreak
    // and TickedPieces rely on it too.
    if (cell.BreakSelected()) sum += GameEntry::Equip->GetBreakDiamond(*cell.Piece());
  }
  return sum;
}

// Uses the same sum and rounding as ConfirmBreak, so the figure on show is the one tested there.
void BagPanel::Recount() { text_diamond->SetText(std::to_string(WithBonus(m_diamondSplit, SumOfTicked()))); }

std::vector<int64_t> BagPanel::TickedPieces() const {
  std::vector<int64_t> pieces;
  for (const Handle<Slot>& slot : slots) {
    const auto& cell = static_cast<BagSlot&>(*slot);
    if (cell.BreakSelected()) pieces.push_back(cell.Piece()->Id);
  }
  return pieces;
}

}  // namespace Lumenfall
