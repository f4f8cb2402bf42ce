#pragma once

#include <memory>
#include <optional>

#include "screens/furnace/HoldingPanel.h"

namespace Lumenfall {

class Button;
class ConversionPanel;
class Image;
struct EquipPropertyViewData;

// One of the two sides of the conversion tab. Once one side holds a piece, the other takes only a piece of the same
// level and quality.
class EquipmentOverView : public HoldingPanel {
 public:
  EquipmentOverView() : HoldingPanel(kTab) {}

  static constexpr int kTab = 0;

  void Bind(Fields& field) override;
  void OnEnabled() override;

  void EnterArea(SlotItem& other) override;
  void Swap(SlotItem& other) override;

  // Whether this side may take the piece, given what the other side holds.
  bool Accepts(const EquipModel& piece) const;

 protected:
  void OnHeldChanged() override;
  std::optional<int> CellForDraggedBack(int bagIndex) const override { return bagIndex; }

 private:
  Handle<Image> m_imgBackGround;
  Handle<EquipmentOverView> otherView;
  Handle<ConversionPanel> m_conversion;
};

// The conversion tab: two pieces of the same level and quality become one new piece, for diamonds.
class ConversionPanel : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void OnEnabled() override;
  void OnDisabled() override { m_whileShown.reset(); }

  // The diamonds that converting the two pieces costs; with it, their common level and quality.
  std::optional<int> IsEnable(int& level, int& quality) const;
  static std::optional<int> IsEnable(int& level, int& quality, const EquipModel* one, const EquipModel* two);
  // The cost line and the confirm button.
  void UpdateUIData();
  void OnClickedConfirmButton();

 private:
  void Select(const EquipPropertyViewData& data);
  void Cancel(const EquipPropertyViewData& data);

  Handle<Text> m_txtConsumeDiamond;
  Handle<Button> m_btnConfirm;
  Handle<EquipmentOverView> left;
  Handle<EquipmentOverView> right;
  std::unique_ptr<Tracked> m_whileShown;
};

// Whether two pieces have the same level and quality.
bool SameLevelAndQuality(const EquipModel& one, const EquipModel& two);

}  // namespace Lumenfall
