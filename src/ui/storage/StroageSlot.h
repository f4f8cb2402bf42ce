#pragma once

#include "engine/input/Pointer.h"
#include "state/storage/StroageData.h"
#include "ui/equip/EquipSlot.h"

namespace Lumenfall {

class Button;

// One cell of the storage, taken from the pool "StroageSlot". Its index counts cells over all pages, as the storage's
// record does. A locked cell's cover catches the pointer, so nothing can be dropped on it.
class StroageSlot : public EquipSlot, public ClickHandler {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;

  void SetSelected(bool selected) override;
  void OnPointerClick(const PointerEvent& pointer) override;

  StroageGridItemData ItemModel() const { return {Piece()}; }
  void SetItemModel(const StroageGridItemData& model) { ShowPiece(model.Equip); }
  void SetLockStatus(bool locked);
  void OnClickedAdDeblockButton();

  int PageIndex = 0;
  int PageGridIndex = 0;

 protected:
  EquipmentContainerType CellContainer() const override { return EquipmentContainerType::Stroage; }

 private:
  Handle<Node> m_goLock;
  Handle<Button> m_btnAdDeblock;
};

}  // namespace Lumenfall
