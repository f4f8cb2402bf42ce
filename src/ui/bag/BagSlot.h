#pragma once

#include "engine/input/Pointer.h"
#include "ui/equip/EquipSlot.h"

namespace Lumenfall {

// One cell of the bag. On the hero page it marks a piece that beats the worn one and greys one that the hero cannot
// wear yet; on the furnace page it greys one that the open tab cannot take.
class BagSlot : public EquipSlot, public ClickHandler {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;

  void OnClear() override;
  void OnUpdate() override;
  void SetSelected(bool selected) override;
  // Arrives only while the cell is empty or in dismantle mode.
  void OnPointerClick(const PointerEvent& pointer) override;

  void SetBreaking(bool breaking);
  bool BreakSelected() const { return img_breakSelected->Active(); }
  // An empty cell stays unticked.
  void SetBreakSelected(bool selected);

  // Brings both marks up to date in the next frame, once however often it is asked.
  void UpdateStrength();
  bool MarkedStronger() const { return img_strength->Active(); }
  bool Greyed() const { return img_gray->Active(); }

 private:
  void OnPieceChanged();
  void MarkForHero();
  bool FurnaceRefuses() const;

  Handle<Node> img_breakSelected;
  Handle<Node> img_strength;
  Handle<Node> img_gray;
  Task waitUpdate;
  int m_furnaceCheck = -1;
  bool m_breaking = false;
};

}  // namespace Lumenfall
