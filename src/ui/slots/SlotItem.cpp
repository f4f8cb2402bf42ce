#include "ui/slots/SlotItem.h"

#include "engine/widgets/Canvas.h"
#include "ui/slots/SlotPanel.h"

namespace Lumenfall {
namespace {

// The copy closes this share of its distance to the pointer each frame.
constexpr float kFollowShare = 0.8f;
// Above every page and form.
constexpr int kDragSortingOrder = 1000;

// The panel that decides a drop on that slot: the one whose area it is, or else the nearest above it.
SlotPanel* PanelOf(const Slot& slot) {
  if (Node* area = slot.GetArea()) {
    if (auto* panel = area->Get<SlotPanel>()) return panel;
  }
  return slot.GetNode().GetInParents<SlotPanel>();
}

}  // namespace

void SlotItem::OnDestroyed() {
  LeaveTarget();
  DestroyDragObj();
}

void SlotItem::UpdateSlot(Slot& slot) {
  SetSlot(&slot);
  GetNode().SetParent(slot.Holder());
  slot.OnUpdate();
  OnDisSelected();
}

bool SlotItem::IsInSelfArea(Vec2 position) const {
  const Node* area = ShowArea();
  return area && area->LocalRect().Contains(position);
}

void SlotItem::OnBeginDrag(const PointerEvent& pointer) {
  Node* area = ShowArea();
  if (!area) return;
  AimAt(nullptr);
  MakeDragObj();
  targetPosition = area->WorldToLocal(pointer.position);
  // From where it was pressed, so that the copy stays under the finger as it was taken.
  offset = dragObj->LocalPosition() - area->WorldToLocal(pointer.pressPosition);
  OnBeginDrag();
  m_following = StartRoutine(FollowPointer());
}

void SlotItem::MakeDragObj() {
  DestroyDragObj();
  Node& copy = GetNode().Clone(*GetNode().Parent());
  const Vec2 onScreen = GetNode().WorldPosition();
  const Vec2 size = GetNode().Size();
  copy.SetParent(*ShowArea());
  // Anchored to a point, as it may have been stretched over its slot.
  copy.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  copy.SetSize(size);
  copy.SetWorldPosition(onScreen);
  copy.SetScale(GetNode().Scale());
  copy.SetName(GetNode().Name() + "Dragged");
  copy.GetOrAdd<CanvasGroup>().SetCatchesPointer(false);
  copy.GetOrAdd<Canvas>().SetSortingOrder(kDragSortingOrder);
  dragObj = &copy;
}

void SlotItem::DestroyDragObj() {
  m_following.Stop();
  if (Node* copy = dragObj.Get()) copy->Destroy();
  dragObj = nullptr;
}

Routine SlotItem::FollowPointer() {
  while (Node* copy = dragObj.Get()) {
    const Vec2 at = copy->LocalPosition();
    copy->SetLocalPosition(at + (targetPosition + offset - at) * kFollowShare);
    co_await NextFrame();
  }
}

void SlotItem::OnDrag(const PointerEvent& pointer) {
  Node* area = ShowArea();
  if (!area || !dragObj) return;
  targetPosition = area->WorldToLocal(pointer.position);
  if (m_slot->GetNode().ContainsWorldPoint(pointer.position)) {
    AimAt(nullptr);
    OnSelected();
    return;
  }
  // An item in such a slot can only be dropped outside its own panel.
  if (m_slot->IsLimitTrigger() && IsInSelfArea(targetPosition)) {
    AimAt(nullptr);
    return;
  }
  OnDisSelected();
  AimAt(pointer.hit.Get());
}

void SlotItem::LeaveTarget() {
  triggerObj = nullptr;
  if (auto* entered = dynamic_cast<IAreaTrigger*>(m_entered.Get())) entered->ExitArea(*this);
  m_entered = nullptr;
}

void SlotItem::AimAt(Node* target) {
  LeaveTarget();
  triggerObj = target;
  if (!target) return;
  Node* ownArea = ShowArea();
  if (auto* panel = target->Get<SlotPanel>(); panel && &panel->GetNode() == ownArea) return;
  auto enterPanel = [this](SlotPanel& panel, Slot& slot) {
    m_entered = &panel;
    panel.EnterAreaAt(*this, slot);
  };
  if (auto* item = target->Get<SlotItem>()) {
    Slot* slot = item->GetSlot();
    if (item == this || !slot) return;
    SlotPanel* panel = PanelOf(*slot);
    if (slot->GetArea() != ownArea && panel) return enterPanel(*panel, *slot);
    m_entered = item;
    item->EnterArea(*this);
  } else if (auto* slot = target->Get<Slot>()) {
    SlotPanel* panel = PanelOf(*slot);
    if (slot->GetArea() != ownArea && panel) return enterPanel(*panel, *slot);
    m_entered = slot;
    slot->EnterArea(*this);
  } else if (auto* panel = target->Get<SlotPanel>()) {
    m_entered = panel;
    panel->EnterArea(*this);
  }
}

void SlotItem::OnEndDrag(const PointerEvent& pointer) {
  if (!dragObj) return;
  Node* target = pointer.cancelled ? nullptr : triggerObj.Get();
  LeaveTarget();
  OnEndDrag();
  DestroyDragObj();
  Node* area = ShowArea();
  if (!target || !area) return;
  // By whose the target is rather than by where it lies, so that panels that overlap cannot mix their cells.
  const auto* other = target->Get<SlotItem>();
  const Slot* aimed = other ? other->GetSlot() : target->Get<Slot>();
  if (aimed ? aimed->GetArea() == area : target == area) {
    PutInSelfArea(*target);
  } else {
    PutInOtherArea(*target);
  }
}

void SlotItem::PutInSelfArea(Node& target) {
  Slot& before = *m_slot;
  if (auto* other = target.Get<SlotItem>()) {
    Slot* slot = other->GetSlot();
    if (other == this || !slot || slot->IsLimitTrigger()) return;
    other->UpdateSlot(before);
    UpdateSlot(*slot);
    OnSwapped(before, *slot);
  } else if (auto* slot = target.Get<Slot>()) {
    if (slot == &before || slot->IsLock) return;
    slot->Swap(*this);
    OnSwapped(before, *slot);
  }
}

// Whichever way it was let go over another panel, that panel's rules decide.
void SlotItem::PutInOtherArea(Node& target) {
  auto* other = target.Get<SlotItem>();
  Slot* aimed = other ? other->GetSlot() : target.Get<Slot>();
  SlotPanel* panel = aimed ? PanelOf(*aimed) : target.Get<SlotPanel>();
  if (!panel || &panel->GetNode() == ShowArea()) return;
  Slot& before = *m_slot;
  if (aimed) {
    panel->SwapAt(*this, *aimed);
  } else {
    panel->Swap(*this);
  }
  OnSwapped(before, *m_slot);
}

}  // namespace Lumenfall
