#pragma once

#include "engine/scene/Fields.h"
#include "state/equipment/EquipModel.h"

namespace Lumenfall {

class DREquipment;
class EquipItemView;
class Text;

// One piece in full: name, type, main and rolled values, fixed attributes, suit, ability, story, level and strength.
class EquipPropertyPanel : public Behaviour {
 public:
  void Bind(Fields& field) override;

  const EquipRef& Piece() const { return equipModel; }
  // Redraws the panel.
  void SetEquipModel(EquipRef piece);
  float Strength() const { return m_strength; }
  // Arrows and colour of the strength line against another piece's strength.
  void SetCompareStrength(float strength);

 private:
  void ShowSuit(const DREquipment& row);
  void ShowStrength(std::string_view color);

  Handle<Text> text_name;
  Handle<EquipItemView> equipItemView;
  Handle<Text> text_type;
  Handle<Text> text_main_property;
  Handle<Text> text_main_type;
  Handle<Node> randomPanel;
  Handle<Node> staticPanel;
  Handle<Text> text_level;
  Handle<Text> text_strength;
  Handle<Node> img_strength;
  Handle<Node> img_down;
  Handle<Node> suitPanel;
  Handle<Text> text_suit_name;
  Handle<Text> text_suit_part;
  Handle<Node> suitDescPanel;
  Handle<Node> line_skill;
  Handle<Text> text_skill;
  Handle<Node> line_desc;
  Handle<Text> text_desc;
  Color normalColor = Color::Hex(0x3a2618);
  Color redColor = Color::Hex(0xb03200);
  EquipRef equipModel;
  float m_strength = 0;
};

}  // namespace Lumenfall
