/*
 * Builds the storage labels, pages and cells from the table's geometry and fills the cells from
 * the storage component's records. OnCreated makes the cells before Start subscribes and fills
 * them, so an update event finds them in place. A selected page arrives as an event and shifts the
 * row of pages, while the arrows shift only the strip of labels; the two positions are
 * independent.
 */
#include "ui/storage/StoragePanel.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/templates/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "state/Common.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/storage/StroageComponent.h"
#include "ui/bag/Dismantling.h"
#include "ui/form/UISound.h"
#include "ui/pool/ItemObjectPoolComponent.h"
#include "ui/storage/BtnPageLabel.h"
#include "ui/storage/StroageSlot.h"

namespace Lumenfall {
namespace {

const DRBagConstList& Geometry() { return Tables().GetStroageDataRow(); }
int CellsPerPage() { return Geometry().DepotRowNum * Geometry().DepotColNum; }

void PlaceAt(Node& node, Vec2 position) {
  node.SetActive(true);
  node.SetRotation(0);
  node.SetScale(1);
  node.SetLocalPosition(position);
}

}  // namespace

LUMENFALL_BEHAVIOUR(StoragePanel);
LUMENFALL_BEHAVIOUR(StorageView);

void StoragePanel::Bind(Fields& field) {
  GridSlotPanel::Bind(field);
  field("m_prefabPageLabel", m_prefabPageLabel);
  field("m_prefabPageParent", m_prefabPageParent);
  field("m_tfPageLabelParent", m_tfPageLabelParent);
  field("m_btnLeftArrow", m_btnLeftArrow);
  field("m_btnRightArrow", m_btnRightArrow);
  field("m_btnSort", m_btnSort);
  field("m_btnDeblock", m_btnDeblock);
  field("m_goAddIcon", m_goAddIcon);
  field("m_txtGridCount", m_txtGridCount);
  field("firstOpen", firstOpen);
  field("m_tfParent", m_tfParent);
  field.Action("FirstOpen", this, &StoragePanel::FirstOpen);
}

void StoragePanel::OnCreated() {
  // Slots that the base class collects here do not stay listed: UpdateAllPage clears the list and
  // fills it with its own cells.
  GridSlotPanel::OnCreated();
  m_btnLeftArrow->Clicked.Connect(this, &StoragePanel::OnClickedLeftArrowButton);
  m_btnRightArrow->Clicked.Connect(this, &StoragePanel::OnClickedRightArrowButton);
  m_btnSort->Clicked.Connect(this, &StoragePanel::OnClickedSortButton);
  m_btnDeblock->Clicked.Connect(this, &StoragePanel::OnClickedDeblockButton);
  firstOpen->SetActive(false);
  UpdatePageLabel();
  UpdateAllPage();
}

void StoragePanel::Start() {
  Events().Subscribe<RequestUpdateStroageUIDataEventArgs>(this, [this] { UpdateAllEquip(); });
  Events().Subscribe<SelectStroagePageIndexEventArgs>(
      this, [this](const SelectStroagePageIndexEventArgs& m) { ShowPage(m.Index); });
  Events().Subscribe<MainViewChangedEventArgs>(this, [this] {
    // The key is written as soon as the node is shown, not when it is closed, so later view
    // changes return here.
    if (Settings().HasSetting(kFirstVisitKey)) return;
    firstOpen->SetActive(true);
    Settings().SetInt(kFirstVisitKey, 1);
  });
  UpdateAllEquip();
}

void StoragePanel::Update() {
  int deblocked = 0;
  int used = 0;
  GameEntry::MyStroage->GetAllDeblockGridCountAndUsedCount(deblocked, used);
  m_txtGridCount->SetText(fmt::format("{0}/{1}", used, deblocked));
  // Hidden once the unlocked cells equal pages times cells per page, when there is nothing left to
  // unlock.
  m_goAddIcon->SetActive(deblocked != Geometry().DepotFieldNum * CellsPerPage());
}

void StoragePanel::UpdatePageLabel() {
  for (const Handle<Node>& label : StroagePageLabelSet) {
    if (label) label->Destroy();
  }
  StroagePageLabelSet.clear();
  for (int i = 0; i < Geometry().DepotFieldNum; ++i) {
    auto& label = m_prefabPageLabel->Instantiate<BtnPageLabel>(*m_tfPageLabelParent);
    // Label kLabelsShown / 2, by whole division, sits at 0 and those before it to the left. With 5
    // shown, labels 0 to 4 stand at -2 to 2 pitches.
    PlaceAt(label.GetNode(), {kLabelPitch * static_cast<float>(i - kLabelsShown / 2), 0});
    label.SetData(i);
    StroagePageLabelSet.emplace_back(&label.GetNode());
  }
  // SetData leaves each label unselected, so this must come after the loop for the first one to be
  // marked. During OnCreated the panel has not subscribed yet, so only the labels' side of the
  // event matters then.
  Events().FireNow(this, SelectStroagePageIndexEventArgs::Create(this, 0));
  m_tfPageLabelParent->SetLocalPosition({});
  PageIndex = 0;
}

void StoragePanel::UpdateAllPage() {
  // The pooled cells are handed back before the page nodes that hold them are destroyed.
  GameEntry::MyItem->UnspawnAll<StroageSlot>();
  m_tfParent->DestroyChildren();
  slots.clear();
  AllSlot.clear();
  for (int page = 0; page < Geometry().DepotFieldNum; ++page) {
    Node& pageNode = m_prefabPageParent->Instantiate(*m_tfParent);
    PlaceAt(pageNode, {kPageWidth * static_cast<float>(page), 0});
    std::vector<Handle<StroageSlot>>& cells = AllSlot[page];
    for (int i = 0; i < CellsPerPage(); ++i) {
      StroageSlot* cell = GameEntry::MyItem->Create<StroageSlot>(pageNode);
      if (!cell) throw std::runtime_error("StoragePanel: the cell template StroageSlot is not loaded");
      PlaceAt(cell->GetNode(), {});
      cell->PageIndex = page;
      cell->PageGridIndex = i;
      // Cells are added page by page, so Index runs on across pages while PageGridIndex restarts.
      // With 20 cells a page, cell 3 of page 2 gets Index 43.
      AddSlot(*cell);
      cells.emplace_back(cell);
    }
  }
}

void StoragePanel::UpdateAllEquip() {
  for (const auto& [page, cells] : AllSlot) {
    for (int i = 0; i < std::ssize(cells); ++i) {
      const StroageItemData* record = GameEntry::MyStroage->Item(page, i);
      // A cell without a record keeps what it shows. A record without an equipment id goes on and
      // hands the cell a null item.
      if (!record || !cells[i]) continue;
      cells[i]->SetLockStatus(!record->Deblocked);
      cells[i]->SetItemModel({record->EquipId ? GameEntry::Equip->GetEquip(*record->EquipId) : nullptr});
    }
  }
}

// Pages stand side by side, one kPageWidth apart, so moving their parent left by index widths
// brings that page to the origin.
void StoragePanel::ShowPage(int index) { m_tfParent->SetLocalPosition({-kPageWidth * static_cast<float>(index), 0}); }

void StoragePanel::MoveLabels(int firstLabel) {
  // A click during a slide is dropped before PageIndex changes, so the index cannot run ahead of
  // the strip.
  if (m_labelSlide.Running()) return;
  // PageIndex is the first visible label, not the page on show. With 12 pages and 5 labels shown
  // the limit is 7: the right arrow goes 0, 5, 7 and the left one 7, 2, 0. The inner max keeps the
  // upper bound from falling below 0 when there are fewer pages than labels.
  PageIndex = std::clamp(firstLabel, 0, std::max(0, Geometry().DepotFieldNum - kLabelsShown));
  StartOrStopMovePageLabel(true, PageIndex);
}

void StoragePanel::OnClickedLeftArrowButton() { MoveLabels(PageIndex - kLabelsShown); }

void StoragePanel::OnClickedRightArrowButton() { MoveLabels(PageIndex + kLabelsShown); }

void StoragePanel::StartOrStopMovePageLabel(bool start, int index) {
  if (m_labelSlide.Running()) return;
  if (start) m_labelSlide = StartRoutine(ExcuteMovePageLabel(index));
}

Routine StoragePanel::ExcuteMovePageLabel(int index) {
  const Vec2 from = m_tfPageLabelParent->LocalPosition();
  // Measured from the strip's start rather than from where it is now, so repeated slides add up no
  // error.
  const Vec2 to{-kLabelPitch * static_cast<float>(index), 0};
  for (float elapsed = 0;; elapsed += Engine::Current().DeltaTime()) {
    const float fraction = elapsed / kLabelSlideSeconds;
    // The capped fraction makes the last step land exactly on the target, however long the frame
    // was; the loop ends only after that step.
    m_tfPageLabelParent->SetLocalPosition(Lerp(from, to, std::min(fraction, 1.0f)));
    if (fraction >= 1) break;
    co_await NextFrame();
  }
}

void StoragePanel::OnClickedSortButton() {
  GameEntry::MyStroage->SortEquip();
  // Sorting works on the records, so the cells have to be filled again to show it.
  UpdateAllEquip();
  PlaySoundOf(&DRMusic::SortOut);
}

void StoragePanel::OnClickedDeblockButton() {
  if (!GameEntry::MyStroage->DeblockedAllGrid()) UIExtension::OpenPopup("DeblockStroageGridUIForm");
}

void StoragePanel::FirstOpen() { firstOpen->SetActive(false); }

void StorageView::Bind(Fields& field) {
  GridSlotPanel::Bind(field);
  field("m_btnBreakMask", m_btnBreakMask);
}

void StorageView::OnCreated() {
  GridSlotPanel::OnCreated();
  ConnectBreakMask(*m_btnBreakMask);
}

}  // namespace Lumenfall
