#pragma once

#include <functional>

#include "state/equipment/EquipModel.h"
#include "ui/slots/Slot.h"

namespace Lumenfall {

class EquipItemView;

// What the cells of the bag, the storage, a hero and the furnace have in common. The shared piece <SlotFrame> is their
// look.
class EquipSlot : public Slot {
 public:
  void Bind(Fields& field) override;

  // An empty slot lights up; otherwise its equipment cell does.
  void EnterArea(SlotItem& other) override;
  void ExitArea(SlotItem& other) override;
  void OnClear() override;
  void OnUpdate() override;

  // Both are null while it is empty.
  EquipItemView* View() const;
  const EquipRef& Piece() const { return equipModel; }

  // Makes, replaces or destroys its equipment cell; the same piece keeps the one it has. Nothing is booked.
  void ShowPiece(const EquipRef& piece);
  // Makes the cell anew, for the piece of that id or for none with 0.
  void Init(int64_t equipId);

  virtual void SetSelected(bool selected);

 protected:
  virtual EquipmentContainerType CellContainer() const { return SlotContainerType; }
  virtual bool CellShowsStarsAndLevel() const { return true; }

 private:
  EquipItemView& CreateItem(const EquipRef& piece);
  // How a cell looks here, whether it was made here or moved here.
  void Dress(EquipItemView& view) const;

  TemplateRef prefab;
  Handle<Node> selectedFrame;
  EquipRef equipModel;
};

// One body part of the selected hero. Templates name the part: EquipType="HAT".
class CharacterEquipSlot : public EquipSlot {
 public:
  void Bind(Fields& field) override;
  bool IsLimitTrigger() const override { return true; }

  Lumenfall::EquipType EquipType = Lumenfall::EquipType::NONE;

 protected:
  EquipmentContainerType CellContainer() const override { return EquipmentContainerType::CharacterBody; }
};

// A holding slot of the furnace. Its cell shows neither stars nor level, which the panel around it does.
class ForgeSlot : public EquipSlot {
 public:
  bool IsLimitTrigger() const override { return true; }
  void Swap(SlotItem& other) override;

  // After every Swap into it.
  std::function<void()> ForgeSwap;

 protected:
  EquipmentContainerType CellContainer() const override { return EquipmentContainerType::Forge; }
  bool CellShowsStarsAndLevel() const override { return false; }
};

}  // namespace Lumenfall
