#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "state/equipment/EquipModel.h"
#include "ui/slots/SlotPanel.h"

namespace Lumenfall {

class EquipStar;
class ForgeSlot;
class SlotItem;
class Text;
struct EquipPropertyViewData;

// A furnace panel around one holding slot. While a piece sits in the slot it is out of the bag and on the furnace's
// holding list under the panel's tab; whatever takes it out again (a drag, the detail popup, another piece, another
// tab or page, hiding the panel) gives it back to the bag, and a full bag keeps it on the list until a cell is free.
class HoldingPanel : public SlotPanel {
 public:
  explicit HoldingPanel(int tabIndex) : m_tabIndex(tabIndex) {}

  void Bind(Fields& field) override;
  void OnEnabled() override;
  void OnDisabled() override;

  const EquipRef& Held() const { return cachedEquipModel; }
  ForgeSlot& HoldingSlot() const { return *m_slot; }
  // Puts the piece into the slot and books it; one held before goes back to the bag.
  void Hold(const EquipRef& piece);
  // Gives the held piece back to the bag and empties the slot (ResumeData).
  void ResumeData();
  // The held piece has been made into something else and is gone.
  void Consume();

  // The piece of the detail popup's tapped cell; null when it was opened from no cell.
  static EquipRef TappedPiece(const EquipPropertyViewData& data);

 protected:
  // `field` names the holding slot's field.
  void BindSlot(Fields& field, std::string_view slotField);
  // After each change of the held piece.
  virtual void OnHeldChanged() {}
  // The piece was dragged from the slot onto bag cell `bagIndex`.
  virtual std::optional<int> CellForDraggedBack(int bagIndex) const = 0;
  // For the subscriptions that last while it is shown.
  const Tracked* WhileShown() const { return m_whileShown.get(); }

  void DrawTexts();
  bool SlotIs(const ForgeSlot* slot) const { return slot && slot == m_slot.Get(); }

  EquipRef cachedEquipModel;
  Handle<Text> text_name;
  Handle<Text> text_type;
  Handle<Text> text_level;
  Handle<EquipStar> equipStar;

 private:
  void Release(int64_t equipId);
  void Forget();
  void DraggedBack(std::optional<int> bagIndex);

  const int m_tabIndex;
  Handle<ForgeSlot> m_slot;
  std::unique_ptr<Tracked> m_whileShown;
};

}  // namespace Lumenfall
