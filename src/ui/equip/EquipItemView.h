#pragma once

#include <optional>

#include "state/equipment/EquipModel.h"
#include "ui/slots/SlotItem.h"

namespace Lumenfall {

class CanvasGroup;
class EquipStar;
class Image;
class Text;

// The small picture of a piece, made from the template "Cells/EquipItemView". A tap opens the detail popup, and a move
// from slot to slot is booked in the player's records.
class EquipItemView : public SlotItem {
 public:
  using SlotItem::OnBeginDrag;
  using SlotItem::OnEndDrag;

  // The piece of an item that is an equipment cell; otherwise null.
  static EquipRef PieceOf(const SlotItem* item);

  void Bind(Fields& field) override;
  void OnCreated() override;

  void OnPointerClick(const PointerEvent& pointer) override;
  void OnBeginDrag() override;
  void OnEndDrag() override;
  void OnSelected() override;
  void OnDisSelected() override;
  void OnSwapped(Slot& before, Slot& after) override;

  const EquipRef& GetEquipModel() const { return equipModel; }
  // Draws it, also when it is the same piece.
  void SetEquipModel(EquipRef piece);
  void ShowStarsAndLevel(bool shown);
  // Without it the pointer goes through to what lies under the cell.
  void SetCatchesPointer(bool catches);

  // Ask the hero page to wear the piece, and the bag to take it back.
  void OnTakeOn();
  void OnTakeOff();

  // Set by whoever places the cell.
  std::optional<EquipmentContainerType> m_container;

 private:
  void ReportView() const;

  Handle<Node> selectedFrame;
  Handle<Image> img_bg;
  Handle<Image> img_icon;
  Handle<Image> img_border;
  Handle<Text> text_level;
  Handle<EquipStar> star_list;
  Handle<CanvasGroup> canvasGroup;
  EquipRef equipModel;
};

}  // namespace Lumenfall
