#pragma once

#include "engine/input/Pointer.h"
#include "state/bag/BagData.h"
#include "ui/equip/EquipSlot.h"

namespace Lumenfall {

// One cell of the bag. On the hero page it marks a piece that beats the worn one and greys one that the hero cannot
// wear yet; on the furnace page it greys one that the open tab cannot take.
class BagSlot : public EquipSlot, public ClickHandler {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void OnEnabled() override;
  void Update() override;

  // Shows the bag's entry for this cell.
  void SetBagItemModel(const BagItemModel& model);

  void OnClear() override;
  void OnUpdate() override;
  void SetSelected(bool selected) override;
  bool Selected() const { return m_selected; }
  // Arrives only while the cell is empty or in dismantle mode.
  void OnPointerClick(const PointerEvent& pointer) override;

  void SetBreaking(bool breaking);
  bool BreakSelected() const { return img_breakSelected->Active() && Piece(); }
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
  // A refresh is asked for, and runs in the cell's next update.
  bool waitUpdate = false;
  // The furnace tab whose rule greys the pieces: 0 conversion, 2 forging, or -1 for none.
  int m_furnaceCheck = -1;
  bool m_breaking = false;
  bool m_selected = false;
};

}  // namespace Lumenfall
