/*
 * Works out an enemy's displayed strength by multiplying its base values by a scaling row. OnOpen
 * finds the enemy, then takes that row from the tower layer or, for a chapter, from the enemy
 * level at the given step. ShowElements fills the four pairs of numbers from it, and ShowSkills
 * writes the descriptions and fits the background's height.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "battle/rules/TableCells.h"
#include "battle/views/popups/BattlePopupData.h"
#include "data/rows/BattleRows.h"
#include "data/rows/StageRows.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "shell/assets/IconComponent.h"
#include "ui/form/UGuiForm.h"

namespace Lumenfall {
namespace {

constexpr float kHeight = 411;
constexpr float kHeightWithAbility = 461;
// Where the physical value stands in an enemy's two lists; fire, ice and poison follow it, a pair each.
constexpr size_t kFirstAttackCell = 5;
constexpr size_t kFirstResistanceCell = 3;

double NumberAt(const AttributeList& cells, size_t position) {
  // A list that is too short counts as 0 in the missing places.
  return position < cells.size() ? ParseDouble(cells[position]) : 0;
}

// Without the allowance, the error in the last digit of a product would show 15 % as 16 %.
int RoundUp(double value) {
  constexpr double kAllowance = 1e-4;
  // A real fraction still rounds up: 15.2 becomes 16, while 15.00001 becomes 15.
  return Truncate(std::ceil(value - kAllowance));
}

int EnemyLevelAt(const DRStage& stage, int step) {
  // Steps count from 1, so step 1 reads the first entry. Step 0, which the enemy lists pass, and
  // steps beyond the path give the stage's lowest level.
  const bool onPath = step > 0 && step <= std::ssize(stage.RankSequence);
  return onPath ? stage.RankSequence[step - 1] : stage.MinLevel;
}

}  // namespace

// An enemy's attack, resistances, skill and ability, as strong as it is where the player meets it.
class EnemyInfoUIForm : public UGuiForm {
 public:
  void Bind(Fields& field) override;
  void OnOpen(const std::any& userData) override;

 private:
  // `Scale` is the row of a level or of a tower layer.
  template <class Scale>
  void ShowElements(const DREnmey& enemy, const Scale* scale);
  void ShowSkills(const DREnmey& enemy);

  Handle<Image> icon;
  Handle<Text> levelText;
  Handle<Text> naemText;
  Handle<Text> areaText;
  std::array<Handle<Text>, 4> m_attacks;
  std::array<Handle<Text>, 4> m_resistances;
  Handle<Text> skillDes1;
  Handle<Text> skillDes2;
  Handle<Node> line;
  Handle<Node> bgObject;
};

LUMENFALL_BEHAVIOUR(EnemyInfoUIForm);

void EnemyInfoUIForm::Bind(Fields& field) {
  // The order of both arrays must match the order of the cells, because ShowElements finds a cell
  // from the same index.
  static constexpr std::array kAttacks{"attack", "fire", "ice", "posion"};
  static constexpr std::array kResistances{"def", "fireDef", "iceDef", "posionDef"};

  UGuiForm::Bind(field);
  field("icon", icon);
  field("levelText", levelText);
  field("naemText", naemText);
  field("areaText", areaText);
  for (size_t i = 0; i < kAttacks.size(); ++i) {
    field(kAttacks[i], m_attacks[i]);
    field(kResistances[i], m_resistances[i]);
  }
  field("skillDes1", skillDes1);
  field("skillDes2", skillDes2);
  field("line", line);
  field("bgObject", bgObject);
}

void EnemyInfoUIForm::OnOpen(const std::any& userData) {
  UGuiForm::OnOpen(userData);
  const auto* enemyData = std::any_cast<EnemyInfoUIFormData>(&userData);
  const auto* enemy = enemyData ? BattleRow<DREnmey>(enemyData->enemyId) : nullptr;
  // User data of another type and an unknown enemy id both end up here as a null pointer.
  if (!enemy) return Close();

  icon->SetSprite(GameEntry::Icon->GetSprite("monster", enemy->ResUrl));
  naemText->SetText(Translate(enemy->Name));
  ShowSkills(*enemy);
  if (enemyData->isTower) {
    areaText->SetText(Translate("UI/Area") + Translate("UI/Tower"));
    // The form may still hold the level of a chapter's enemy from an earlier opening.
    levelText->SetText("");
    ShowElements(*enemy, BattleRow<DRTower>(enemyData->areaId));
  } else if (const auto* stage = BattleRow<DRStage>(enemyData->areaId)) {
    const int level = EnemyLevelAt(*stage, enemyData->level);
    areaText->SetText(Translate("UI/Area") + Translate(stage->Name));
    levelText->SetText(Translate("UI/Level", level));
    ShowElements(*enemy, BattleRow<DREnmeyLevel>(level));
  }
}

// Tower layers and enemy levels are different row types that share the two members read here, so
// one template serves both.
template <class Scale>
void EnemyInfoUIForm::ShowElements(const DREnmey& enemy, const Scale* scale) {
  if (!scale) return;
  for (size_t i = 0; i < m_attacks.size(); ++i) {
    // Every second cell is read: 5, 7, 9 and 11 for the attacks, and 3, 5, 7 and 9 for the
    // resistances. An attack's factor stands at the same position in the scaling row, so a base of
    // 120 and a factor of 1.5 show 180.
    const size_t cell = kFirstAttackCell + 2 * i;
    m_attacks[i]->SetNumber(RoundUp(NumberAt(enemy.Attributes, cell) * NumberAt(scale->Attributes, cell)));
    const double resistance = NumberAt(enemy.SecondaryAttributes, kFirstResistanceCell + 2 * i);
    // Resistances are stored as fractions and share a single rate: 0.1 at a rate of 1.5 shows
    // "15%".
    m_resistances[i]->SetText(fmt::format("{}%", RoundUp(resistance * scale->SecondaryAttributeRate * 100)));
  }
}

void EnemyInfoUIForm::ShowSkills(const DREnmey& enemy) {
  const auto* skill = BattleRow<DRBattleSkill>(enemy.SkillLevelId);
  skillDes1->SetText(skill ? Translate(skill->Name) + ":" + Translate(skill->Describe) : "");

  const bool hasAbility = enemy.AbilityId > 0;
  skillDes2->SetActive(hasAbility);
  line->SetActive(hasAbility);
  // The ability's text needs 50 more units of background.
  bgObject->SetHeight(hasAbility ? kHeightWithAbility : kHeight);
  if (!hasAbility) return;

  const auto* ability = BattleRow<DRBattleAbility>(enemy.AbilityId);
  skillDes2->SetText(ability ? Translate(ability->Describe) : "");
  // Only a positive id without a row is reported; an enemy with no ability has already returned
  // above.
  if (!ability) Log::Error("BattleAbility错误，Id:{0}不存在", enemy.AbilityId);
}

}  // namespace Lumenfall
