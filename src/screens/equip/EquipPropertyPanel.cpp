/*
 * Draws one piece of equipment in full. SetEquipModel stores the piece, fills the widgets from its
 * rolled values and table rows, leaves the set it belongs to to ShowSuit and ends with the
 * strength line. SetCompareStrength then adds an arrow and a colour against another strength, so
 * it has to come after SetEquipModel, which hides both arrows and sets the m_strength it compares
 * with. Lists of varying length go through EquipLines::ShowLines.
 */
#include "screens/equip/EquipPropertyPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/ranges.h>

#include "data/CacheDataTableComponent.h"
#include "engine/widgets/Text.h"
#include "screens/equip/EquipLines.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipTexts.h"

namespace Lumenfall {
namespace {

constexpr std::string_view kStrongerColor = "#236112";
constexpr std::string_view kWeakerColor = "#B03200";
constexpr std::string_view kWornPartColor = "#035A22";
constexpr std::string_view kActiveSuitColor = "#11E8B3";

// Cuts toward zero instead of rounding: 25 at a factor of 1.5 is 37.5 and shows 37.
int Starred(float value, float factor) { return static_cast<int>(std::trunc(value * factor)); }

bool WearsRow(const CharacterData& hero, int rowId) {
  return std::ranges::any_of(hero.equipList, [rowId](const CharacterEquipData& worn) {
    // An EquipId below 1 means that nothing is worn there. Pieces are compared by CfgId, so any
    // piece made from that row counts, whatever its own id.
    if (worn.EquipId < 1) return false;
    const EquipRef piece = GameEntry::Equip->GetEquip(worn.EquipId);
    return piece && piece->CfgId == rowId;
  });
}

std::string AbilityText(int abilityId) {
  const DRBattleAbility* ability = Tables().GetBattleAbility(abilityId);
  return ability ? Translate(ability->Describe) : "";
}

}  // namespace

void EquipPropertyPanel::Bind(Fields& field) {
  field("text_name", text_name);
  field("equipItemView", equipItemView);
  field("text_type", text_type);
  field("text_main_property", text_main_property);
  field("text_main_type", text_main_type);
  field("randomPanel", randomPanel);
  field("staticPanel", staticPanel);
  field("text_level", text_level);
  field("text_strength", text_strength);
  field("img_strength", img_strength);
  field("img_down", img_down);
  field("suitPanel", suitPanel);
  field("text_suit_name", text_suit_name);
  field("text_suit_part", text_suit_part);
  field("suitDescPanel", suitDescPanel);
  field("line_skill", line_skill);
  field("text_skill", text_skill);
  field("line_desc", line_desc);
  field("text_desc", text_desc);
  field("normalColor", normalColor);
  field("redColor", redColor);
}

void EquipPropertyPanel::SetEquipModel(EquipRef piece) {
  equipModel = std::move(piece);
  // A null piece is stored, but the widgets keep their last contents.
  if (!equipModel) return;
  const EquipModel& shown = *equipModel;
  const DREquipment& row = EquipTexts::RowOf(shown);
  const float stars = EquipTexts::StarFactor(shown.CurStar);

  text_name->SetText(EquipTexts::ColoredName(shown));
  equipItemView->m_container = EquipmentContainerType::EquipPropertyPanel;
  equipItemView->SetEquipModel(equipModel);
  equipItemView->SetCatchesPointer(false);
  text_type->SetText(EquipTexts::QualityAndType(shown));
  text_main_property->SetNumber(Starred(shown.MainProperty.Property, stars));
  text_main_type->SetText(EquipTexts::AttributeName(shown.MainProperty.Type));

  std::vector<std::string> lines;
  for (const EquipProperty& rolled : shown.RandomProperty)
    lines.push_back(EquipLines::AttributeLine(rolled.Type, Starred(rolled.Property, stars)));
  EquipLines::ShowLines(*randomPanel, lines);

  // Stars do not raise the fixed attributes.
  lines.clear();
  // The rate belongs to the piece's level; a level without a row gives a rate of 0, and the fixed
  // attributes then read 0.
  const DRMainAttribute* level = FindRow<DRMainAttribute>(shown.Level);
  for (const auto& [type, value] : EquipLines::StaticAttributes(row, level ? level->SecondaryAttributeRate : 0))
    lines.push_back(EquipLines::AttributeLine(type, value));
  EquipLines::ShowLines(*staticPanel, lines);

  ShowSuit(row);
  line_skill->SetActive(row.Skill >= 1);
  text_skill->SetActive(row.Skill >= 1);
  if (row.Skill >= 1) text_skill->SetText(AbilityText(row.Skill));
  // A Description of "0" marks a piece without a story, whose line and text are hidden.
  const bool story = row.Description != "0";
  line_desc->SetActive(story);
  text_desc->SetActive(story);
  if (story) text_desc->SetText(Translate(row.Description));

  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  text_level->SetText(Translate("Equip/NeedLevel", shown.Level));
  // redColor also applies when no hero is selected; a level equal to the needed one is enough for
  // normalColor.
  text_level->SetColor(hero && hero->level >= shown.Level ? normalColor : redColor);

  m_strength = static_cast<float>(GameEntry::Equip->GetEquipStrength(shown));
  // A reused panel may still show an arrow from its last comparison.
  img_strength->SetActive(false);
  img_down->SetActive(false);
  ShowStrength(kStrongerColor);
}

void EquipPropertyPanel::ShowSuit(const DREquipment& row) {
  const DRSuit* suit = row.Suit >= 1 ? Tables().GetSuitDataRow(row.Suit) : nullptr;
  suitPanel->SetActive(suit != nullptr);
  if (!suit) return;
  text_suit_name->SetText(Translate(suit->SuitName));

  const CharacterData* hero = GameEntry::Character->GetCurrentSelected();
  // Without a selected hero, worn stays 0 and the part list is empty, but the effects are still
  // listed.
  int worn = 0;
  std::vector<std::string> parts;
  if (hero) {
    for (const int partRow : suit->SuitPart) {
      const DREquipment* part = Tables().GetEquipmentDataRowById(partRow);
      const std::string name = part ? Translate(part->Name) : std::to_string(partRow);
      const bool wearing = WearsRow(*hero, partRow);
      worn += wearing ? 1 : 0;
      parts.push_back("  " + (wearing ? EquipTexts::Colored(kWornPartColor, name) : name));
    }
  }
  text_suit_part->SetText(fmt::format("{}", fmt::join(parts, "\n")));

  std::vector<std::string> effects;
  // SuitEffect alternates between the number of worn parts needed and an ability id. With 2, 101,
  // 4, 102 and three parts worn, the effect for 2 is coloured and the one for 4 stays plain.
  for (std::size_t i = 0; i + 1 < suit->SuitEffect.size(); i += 2) {
    const int needed = suit->SuitEffect[i];
    const std::string line = fmt::format("({}){}", needed, AbilityText(suit->SuitEffect[i + 1]));
    effects.push_back(worn < needed ? line : EquipTexts::Colored(kActiveSuitColor, line));
  }
  EquipLines::ShowLines(*suitDescPanel, effects);
}

void EquipPropertyPanel::SetCompareStrength(float strength) {
  // Equal strengths return early, so the hidden arrows and the colour from SetEquipModel remain.
  // With 120 here, a strength of 100 shows img_strength and one of 150 shows img_down.
  if (strength == m_strength) return;
  const bool stronger = strength < m_strength;
  img_strength->SetActive(stronger);
  img_down->SetActive(!stronger);
  ShowStrength(stronger ? kStrongerColor : kWeakerColor);
}

void EquipPropertyPanel::ShowStrength(std::string_view color) {
  text_strength->SetText(EquipTexts::Colored(color, Translate("Equip/Strength", m_strength)));
}

LUMENFALL_BEHAVIOUR(EquipPropertyPanel);

}  // namespace Lumenfall
