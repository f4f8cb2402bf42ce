#pragma once

#include <cstdint>
#include <vector>

#include "ui/slots/SlotPanel.h"

namespace Lumenfall {

class BagSlot;
class Button;
class Text;
class Toggle;
struct EquipmentTakeOffEventArgs;

// The bag as one page shows it: the shared piece <Bag>. Whatever it is told, it redraws from the bag's record.
class BagPanel : public GridSlotPanel {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void Start() override;

  BagSlot& Cell(int index) const;
  void UpdateUIData();

 protected:
  void AddSlot(Slot& slot) override;

 private:
  void ShowEntries();
  void ShowCount();
  void OnTakeOff(const EquipmentTakeOffEventArgs& message);
  void OnSorted();
  void ClickSort();
  void ClickBreak();
  void BeginBreak();
  void ConfirmBreak();
  void EndBreak();
  void ShowBreaking(bool on);
  void SelectAll(bool selected);
  void Recount();
  int SumOfTicked() const;
  std::vector<int64_t> TickedPieces() const;

  Handle<Text> text_count;
  Handle<Text> text_diamond;
  Handle<Node> m_countLine;
  Handle<Node> m_diamondLine;
  Handle<Button> btn_break;
  Handle<Text> text_break;
  Handle<Button> btn_sort;
  Handle<Text> text_sort;
  Handle<Toggle> select_all;
  bool breaking = false;
  // Read when dismantle mode begins: the hero cannot be changed while it lasts.
  float m_diamondSplit = 0;
};

}  // namespace Lumenfall
