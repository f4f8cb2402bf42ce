/*
 * Turns a fighter's attributes into the sheet's lines, each with a text's name, a format key and a
 * whole number. Lines walks the table kRows in its order and sends the rates through
 * SecondaryAttribute, while plain amounts are only cut. A new attribute needs a row here and its
 * name in AttributeUIForm's kFields.
 */
#include "screens/sheet/AttributeSheet.h"

#include <algorithm>
#include <cmath>

#include "battle/rules/AttackModel.h"

namespace Lumenfall::AttributeSheet {
namespace {

struct Row {
  std::string_view field;
  std::string_view key;
  // A pointer to a member, so the table can name an attribute before there is a fighter to read it
  // from.
  float FighterAttributes::*value;
  bool rate;
};

// The names and keys are literals that live as long as the program, so Lines can hand out views of
// them without copying.
constexpr Row kRows[] = {
    {"m_Hp", "Character/HpValue", &FighterAttributes::Hp, false},
    {"m_Mp", "Character/MpValue", &FighterAttributes::Mp, false},
    {"m_MpRecover", "Character/MpRecover", &FighterAttributes::MpRecover, false},
    {"m_HpRecover", "Character/HpRecover", &FighterAttributes::HpRecover, false},
    {"m_PhysicalAtt", "Character/Physical", &FighterAttributes::Physics, false},
    {"m_FireAtt", "Character/Fire", &FighterAttributes::Fire, false},
    {"m_IceAtt", "Character/Ice", &FighterAttributes::Ice, false},
    {"m_PoisonAtt", "Character/Poison", &FighterAttributes::Poison, false},
    {"m_HitRate", "Character/HitRate", &FighterAttributes::HitRate, true},
    {"m_Puncture", "Character/Puncture", &FighterAttributes::Puncture, true},
    {"m_Haste", "Character/Haste", &FighterAttributes::Haste, true},
    {"m_Critical", "Character/CritRate", &FighterAttributes::CritRate, true},
    {"m_PhysicalDef", "Character/PhysicalDef", &FighterAttributes::PhysicsDef, true},
    {"m_FireDef", "Character/FireDef", &FighterAttributes::FireDef, true},
    {"m_IceDef", "Character/IceDef", &FighterAttributes::IceDef, true},
    {"m_PoisonDef", "Character/PoisonDef", &FighterAttributes::PoisonDef, true},
    {"m_Defense", "Character/Def", &FighterAttributes::Def, true},
    {"m_Dodge", "Character/DodgeRate", &FighterAttributes::DodgeRate, true},
    {"m_Tenacity", "Character/ToughnessRate", &FighterAttributes::ToughnessRate, true},
    {"m_GoldAdd", "Character/GoldAdd", &FighterAttributes::KillGold, true},
    {"m_ExpAdd", "Character/ExpAdd", &FighterAttributes::KillExp, true},
    {"m_KillMpRegain", "Character/KillMpRecover", &FighterAttributes::KillMp, true},
    {"m_KillHpRegain", "Character/KillHpRecover", &FighterAttributes::KillHp, true},
};

constexpr float kPercent = 100;

}  // namespace

// Rate and limit are both fractions, and the cap comes before the scaling: with a limit of 0.75, a
// rate of 0.456 gives 45 and 0.9 gives 75. There is no lower bound, so -0.25 gives -25.
int SecondaryAttribute(float rate, float limit) {
  return static_cast<int>(std::trunc(std::min(rate, limit) * kPercent));
}

std::vector<Line> Lines(const FighterAttributes& fighter, float rateLimit) {
  std::vector<Line> lines;
  for (const Row& row : kRows) {
    const float value = fighter.*row.value;
    lines.push_back(
        {row.field, row.key, row.rate ? SecondaryAttribute(value, rateLimit) : static_cast<int>(std::trunc(value))});
  }
  return lines;
}

}  // namespace Lumenfall::AttributeSheet
