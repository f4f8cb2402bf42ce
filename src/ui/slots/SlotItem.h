#pragma once

#include "engine/input/Pointer.h"
#include "ui/slots/Slot.h"

namespace Lumenfall {

class SlotPanel;

// What lives in a slot and is dragged to another. One that is bound to no slot leaves drags to whatever is around it.
class SlotItem : public Behaviour, public DragHandler, public ClickHandler, public IAreaTrigger {
 public:
  void OnDestroyed() override;

  bool WantsDrag(const PointerEvent&) const override { return ShowArea() != nullptr; }
  void OnBeginDrag(const PointerEvent& pointer) override;
  void OnDrag(const PointerEvent& pointer) override;
  void OnEndDrag(const PointerEvent& pointer) override;
  void OnPointerClick(const PointerEvent&) override {}

  virtual void OnBeginDrag() {}
  virtual void OnEndDrag() {}
  virtual void OnSelected() {}
  virtual void OnDisSelected() {}
  // Books a finished move. When two items changed places, only the dragged one is told; when a panel refused the
  // drop, both slots are the same.
  virtual void OnSwapped(Slot& /*before*/, Slot& /*after*/) {}
  void EnterArea(SlotItem&) override { OnSelected(); }
  void ExitArea(SlotItem&) override { OnDisSelected(); }

  Slot* GetSlot() const { return m_slot; }
  // Only binds it.
  void SetSlot(Slot* slot) { m_slot = slot; }
  // Binds it and places it there.
  void UpdateSlot(Slot& slot);
  // `position` is in the coordinates of its panel.
  bool IsInSelfArea(Vec2 position) const;
  void Clear() { OnDisSelected(); }

  int Id = 0;

 private:
  Node* ShowArea() const { return m_slot ? m_slot->GetArea() : nullptr; }
  void MakeDragObj();
  void DestroyDragObj();
  Routine FollowPointer();
  // Tells the one it was over that it left, then aims at `target`, which may be null.
  void AimAt(Node* target);
  void LeaveTarget();
  void PutInSelfArea(Node& target);
  void PutInOtherArea(Node& target);

  Handle<Slot> m_slot;
  // The copy that follows the pointer; it exists exactly while dragging.
  Handle<Node> dragObj;
  Handle<Node> triggerObj;
  // What was told that the item entered: a slot, an item or a panel.
  Handle<Behaviour> m_entered;
  // From the pointer to the copy, and the pointer itself, in the panel's coordinates.
  Vec2 offset;
  Vec2 targetPosition;
  Task m_following;
};

}  // namespace Lumenfall
