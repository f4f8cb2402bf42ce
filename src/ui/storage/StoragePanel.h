#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "ui/slots/SlotPanel.h"

namespace Lumenfall {

class Button;
class StroageSlot;
class Text;

// The storage's pages of cells, the strip of page numbers above them, the count, sorting and unlocking. The pages and
// cells are made once, with the panel; later only what they show changes.
class StoragePanel : public GridSlotPanel {
 public:
  static constexpr float kPageWidth = 740;
  static constexpr float kLabelPitch = 60;
  // The labels that the strip shows at a time, and by which an arrow moves it.
  static constexpr int kLabelsShown = 5;
  static constexpr float kLabelSlideSeconds = 0.3f;
  // Set once the hint of the first visit has been shown.
  static constexpr std::string_view kFirstVisitKey = "firstopenwarehouse";

  void Bind(Fields& field) override;
  void OnCreated() override;
  void Start() override;
  void Update() override;

  void UpdatePageLabel();
  void UpdateAllPage();
  void UpdateAllEquip();
  void StartOrStopMovePageLabel(bool start, int index);
  void FirstOpen();

  void OnClickedLeftArrowButton();
  void OnClickedRightArrowButton();
  void OnClickedSortButton();
  void OnClickedDeblockButton();

  const std::vector<Handle<StroageSlot>>& PageSlots(int page) const { return AllSlot.at(page); }

  // The first label that the strip shows.
  int PageIndex = 0;

 private:
  Routine ExcuteMovePageLabel(int index);
  void ShowPage(int index);
  void MoveLabels(int firstLabel);

  TemplateRef m_prefabPageLabel;
  TemplateRef m_prefabPageParent;
  Handle<Node> m_tfPageLabelParent;
  Handle<Button> m_btnLeftArrow;
  Handle<Button> m_btnRightArrow;
  Handle<Button> m_btnSort;
  Handle<Button> m_btnDeblock;
  Handle<Node> m_goAddIcon;
  Handle<Text> m_txtGridCount;
  Handle<Node> firstOpen;
  Handle<Node> m_tfParent;
  std::vector<Handle<Node>> StroagePageLabelSet;
  std::map<int, std::vector<Handle<StroageSlot>>> AllSlot;
  // Running while the strip slides, when the arrows do nothing. Hiding the page stops it.
  Task m_labelSlide;
};

// The storage page's root. It takes drops on its own cells, if its template gives it any, and covers the storage while
// the bag is in dismantle mode.
class StorageView : public GridSlotPanel {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;

 private:
  Handle<Button> m_btnBreakMask;
};

}  // namespace Lumenfall
