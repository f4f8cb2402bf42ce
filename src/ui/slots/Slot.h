#pragma once

#include "ui/slots/EquipmentContainerType.h"
#include "ui/slots/IAreaTrigger.h"

namespace Lumenfall {

// A drop cell that holds at most one item.
class Slot : public Behaviour, public IAreaTrigger {
 public:
  void Bind(Fields& field) override;

  void EnterArea(SlotItem&) override {}
  void ExitArea(SlotItem&) override {}
  // Takes the item; one that was here goes to where that came from. It books nothing: the item's OnSwapped does.
  virtual void Swap(SlotItem& other);
  // Whether its item can only be dropped outside its own panel.
  virtual bool IsLimitTrigger() const { return false; }
  // After its item has left; after one was placed.
  virtual void OnClear() {}
  virtual void OnUpdate() {}
  // Destroys its item.
  virtual void SetEmpty();

  template <class T = SlotItem>
  T* GetItem() const {
    return GetNode().GetInChildren<T>();
  }
  bool IsEmptyAndNotLock() const;
  void SetShowArea(Node* area) { showArea = area; }
  Node* GetArea() const { return showArea; }
  // The parent of its item.
  Node& Holder() const { return EquipHolder ? *EquipHolder : GetNode(); }

  int Index = 0;
  bool IsUsing = false;
  bool IsLock = false;
  EquipmentContainerType SlotContainerType = EquipmentContainerType::Null;

 private:
  Handle<Node> EquipHolder;
  // Its panel's node.
  Handle<Node> showArea;
};

}  // namespace Lumenfall
