#pragma once

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/rules/AttackModel.h"
#include "battle/rules/BattleManager.h"
#include "data/rows/BattleRows.h"
#include "data/rows/ConfigRows.h"
#include "data/rows/StageRows.h"
#include "framework/FrameworkTest.h"
#include "framework/data/DataTableComponent.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"

namespace Lumenfall {

using testing::Pair;

// Sums worked out by hand, in single precision.
inline auto Near(float expected) { return testing::FloatNear(expected, 1e-3f); }

// Column name → cell text, as a table file would hold it. A column left out holds zero or nothing.
using Cells = std::map<std::string, std::string, std::less<>>;

// The text line of one row; a cell that names no column of the row is a mistake of the test.
template <class Row>
std::string RowText(const Cells& cells) {
  Row row;
  std::vector<std::string> texts;
  size_t used = 0;
  row.VisitColumns([&](std::string_view name, ColumnValue value) {
    if (const auto given = cells.find(name); given != cells.end()) {
      texts.push_back(given->second);
      ++used;
    } else if (std::holds_alternative<int*>(value) || std::holds_alternative<float*>(value)) {
      texts.emplace_back("0");
    } else if (std::holds_alternative<bool*>(value)) {
      texts.emplace_back("False");
    } else {
      texts.emplace_back();
    }
  });
  if (used != cells.size()) throw std::invalid_argument("A cell names no column of its row.");
  return fmt::format("{}", fmt::join(texts, "\t"));
}

// Sees what the rules tell a fighter's view, and plays the view's part in a fight: it pays for skills and raises the
// battle events of blows and casts.
class FakeView final : public FighterView {
 public:
  struct Struck {
    int battleActionId = 0;  // 0 for a normal attack or a trap.
    Blow blow;
  };

  AttackModel* Opponent() const override { return opponent; }
  bool Dead() const override { return dead; }
  float CurrentSpeedRatio() const override { return 1 + self->Haste; }
  std::string FighterName() const override { return "fixture"; }

  void AttackCallback(AttackModel& attacker, AttackModel& defencer, const Blow& blow) override {
    if (&defencer == self) {
      struck.push_back({0, blow});
      if (self->Hp > 0) self->BuffControl.TrigByConditions(BattleEvent::Struck(!blow.dodge, blow.crit));
    }
    if (&attacker == self) {
      attacked.push_back(blow);
      if (self->Hp > 0) self->BuffControl.TrigByConditions(BattleEvent::Attacked(!blow.dodge, blow.crit));
    }
    self->RefreshAllProperties();
  }
  void AbilityAttackCallback(int battleActionId, AttackModel& defencer, const Blow& blow) override {
    if (&defencer == self) {
      struck.push_back({battleActionId, blow});
      if (self->Hp > 0) self->BuffControl.TrigByConditions(BattleEvent::StruckByAbility());
    }
    self->RefreshAllProperties();
  }
  void BuffCall(const BuffBase& buff, BuffBase::BUFF_ACTIOIN action) override {
    buffCalls.emplace_back(buff.id, action);
  }
  void CastSkill(const SkillBase& skill) override {
    casts.push_back(skill.Id);
    self->Mp -= skill.CostMp();
    self->BuffControl.TrigByConditions(BattleEvent::SkillCast(skill.SkillId()));
  }

  void ShowDamage(const Blow& blow) override { shownDamage.push_back(blow.hpDamage); }
  void ShowBattleAction(int battleActionId) override { shownActions.push_back(battleActionId); }
  void RiseHp(float amount) override { risenHp.push_back(amount); }
  void RiseMp(float amount) override { risenMp.push_back(amount); }
  void UpdateShield(float value) override { shields.push_back(value); }

  AttackModel* self = nullptr;
  AttackModel* opponent = nullptr;
  bool dead = false;

  std::vector<Struck> struck;
  std::vector<Blow> attacked;
  std::vector<std::pair<int, BuffBase::BUFF_ACTIOIN>> buffCalls;
  std::vector<int> casts;
  std::vector<float> shownDamage;
  std::vector<int> shownActions;
  std::vector<float> risenHp;
  std::vector<float> risenMp;
  std::vector<float> shields;
};

struct Fighter {
  Fighter() { view.self = &model; }

  FakeView view;
  AttackModel model{&view};
};

// Counts the draws and fails the test when one is made past the script.
class StrictRandom : public ScriptedRandom {
 public:
  float Fraction() override {
    ++drawn;
    if (fractions.empty()) ADD_FAILURE() << "A draw past the script.";
    return ScriptedRandom::Fraction();
  }

  int drawn = 0;
};

// The battle rules over tables that each test writes for itself, and two fighters facing each other.
class BattleTest : public FrameworkTest {
 protected:
  static constexpr float kLimit = 0.75f;  // Of rates and resistances.

  BattleTest() { Connect(); }
  ~BattleTest() override {
    GameEntry::DataTable = nullptr;
    GameEntry::Setting = nullptr;
  }

  // Each table can be written once, before the first fighter is built or struck.
  template <class Row>
  void Rows(std::initializer_list<Cells> rows) {
    std::string text;
    for (const Cells& cells : rows) text += RowText<Row>(cells) + "\n";
    The<DataTableComponent>().CreateDataTable<Row>().ParseData("Fixture.txt", text);
  }

  // Makes the tables that the test did not write, empty, and faces the fighters. Throws DataError as the game would
  // when it first fights.
  void Start() {
    if (!GameEntry::DataTable->GetDataTable<DRClientConfig>()) {
      Rows<DRClientConfig>({{{"Id", "1"}, {"SecondaryAttributeLimit", fmt::format("{}", kLimit)}}});
    }
    EnsureTables<DRBattleChance, DRBattleAttributes, DRBattleAction, DRBattleAbility, DRBattleSkill, DRBattleWeapon,
                 DRBattleAdd, DREnmey, DREnmeyLevel, DRTower>();
    BattleManager::Instance();
    hero.view.opponent = &enemy.model;
    enemy.view.opponent = &hero.model;
  }

  // A new game on empty tables.
  void StartOver() {
    Restart();
    Connect();
  }

  // Gives the fighter these attributes as its origins, full health and mana, and no buffs or skills.
  static void Set(AttackModel& model, const std::map<std::string, float>& attributes) {
    for (const auto& [name, value] : attributes) {
      if (name == "MpRatio") {
        model.MpRatio = value;
      } else {
        ASSERT_NE(PropertyKey::Parse(name), std::nullopt) << name;
        model.SetProperty(name, value);
      }
    }
    model.MaxHp = model.Hp;
    model.MaxMp = model.Mp;
    model.MarkOriginProperties();
  }

  Fighter hero;
  Fighter enemy;

 private:
  void Connect() {
    GameEntry::DataTable = &The<DataTableComponent>();
    GameEntry::Setting = &The<SettingComponent>();
  }

  template <class... Row>
  void EnsureTables() {
    ((GameEntry::DataTable->GetDataTable<Row>() ? void() : void(Rows<Row>({}))), ...);
  }
};

}  // namespace Lumenfall
