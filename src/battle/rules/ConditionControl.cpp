/*
 * Turns table cells into lists of tests and judges a fighter and an event by them. Parsing
 * resolves each key once, so Trig compares enum values and member pointers and no text.
 * ConditionControl reads two tables into one map at construction, so both must be loaded by then,
 * and callers keep plain pointers into that map.
 */
#include "battle/rules/ConditionControl.h"

#include <algorithm>

#include "battle/rules/AttackModel.h"
#include "battle/rules/BattleManager.h"
#include "battle/rules/TableCells.h"
#include "data/rows/BattleRows.h"
#include "engine/core/Random.h"

namespace Lumenfall {

// A key given twice keeps its first place and takes its later value.
ConditionModel::ConditionModel(int id, const std::vector<std::string>& cells) : Id(id) {
  // Runs parallel to Conditions: the same index means the same key. The views point into `cells`,
  // which outlives them.
  std::vector<std::string_view> keys;
  ForEachPair(cells, [&](std::string_view key, float value) {
    const auto held = std::ranges::find(keys, key);
    if (held != keys.end()) {
      Conditions[static_cast<size_t>(held - keys.begin())].value = value;
      return;
    }
    keys.push_back(key);
    Conditions.push_back(ParseTest(key, value));
  });
}

// Case matters: "IsSelf" chooses whom later tests look at, while "isSelf" is ignored. A key found
// in neither list becomes an event test without a field, which fails every time.
ConditionModel::Test ConditionModel::ParseTest(std::string_view key, float value) {
  static constexpr std::pair<std::string_view, Key> kOwnKeys[]{
      {"Rate", Key::Rate},           {"IsSelf", Key::IsSelf}, {"HpMin", Key::HpMin}, {"HpMax", Key::HpMax},
      {"ShieldMax", Key::ShieldMax}, {"MpMax", Key::MpMax},   {"dt", Key::Ignored},  {"isSelf", Key::Ignored}};
  static constexpr std::pair<std::string_view, std::optional<int> BattleEvent::*> kEventKeys[]{
      {"stage", &BattleEvent::stage}, {"isAttack", &BattleEvent::isAttack}, {"attackType", &BattleEvent::attackType},
      {"isHit", &BattleEvent::isHit}, {"isCrit", &BattleEvent::isCrit},     {"skillId", &BattleEvent::skillId}};

  for (const auto& [name, ownKey] : kOwnKeys) {
    if (name == key) return {ownKey, nullptr, value};
  }
  for (const auto& [name, eventKey] : kEventKeys) {
    if (name == key) return {Key::OfEvent, eventKey, value};
  }
  return {Key::OfEvent, nullptr, value};
}

bool ConditionModel::Trig(const BattleEvent& event, const AttackModel& fighter) const {
  const AttackModel* subject = &fighter;
  bool passed = true;
  for (const Test& test : Conditions) {
    // Applies to the tests after it, so the order of the cells counts. A test that stands before
    // it still looks at the fighter itself.
    if (test.key == Key::IsSelf) subject = test.value == 1 ? &fighter : fighter.Target();
    passed &= Passes(test, event, subject);
  }
  return passed;
}

// There is no subject when a test asks about the opponent of a hero who is only being looked at.
bool ConditionModel::Passes(const Test& test, const BattleEvent& event, const AttackModel* subject) {
  switch (test.key) {
    case Key::Rate:
      return Random::Value() < test.value;
    // HpMin is passed at or below its value and HpMax at or above it: with 20 of 100 Hp and a
    // value of 0.5, HpMin passes and HpMax fails.
    case Key::HpMin:
      return subject && subject->Hp / subject->MaxHp <= test.value;
    case Key::HpMax:
      return subject && subject->Hp / subject->MaxHp >= test.value;
    case Key::ShieldMax:
      // The shield is measured against MaxHp, so 50 Shield on 200 MaxHp counts as 0.25.
      return subject && subject->Shield() / subject->MaxHp >= test.value;
    case Key::MpMax:
      return subject && subject->Mp / subject->MaxMp >= test.value;
    case Key::OfEvent:
      // A field the event leaves empty fails the test, so with {} every event test fails.
      return test.eventKey && event.*test.eventKey && static_cast<float>(*(event.*test.eventKey)) == test.value;
    case Key::IsSelf:
    case Key::Ignored:
      break;
  }
  return true;
}

const ConditionControl& ConditionControl::Instance() { return BattleManager::Instance().Conditions; }

ConditionControl::ConditionControl() {
  const auto add = [&](int id, const std::vector<std::string>& cells) {
    // A row with fewer than two cells holds no pair and gets no model, so Find returns null for
    // it, which buffs take as no condition. Both tables fill the same map, so an id used in each
    // of them throws too.
    if (cells.size() > 1 && !Conditions.try_emplace(id, id, cells).second) {
      throw DataError(fmt::format("condition {} is defined twice", id));
    }
  };
  ReadRows<DRBattleChance>("BattleChance", [&](const auto& row) { add(row.Id(), row.Param); });
  ReadRows<DRBattleAttributes>("BattleAttributes", [&](const auto& row) { add(row.Id(), row.Effect); });
}

const ConditionModel* ConditionControl::Find(int id) const {
  const auto found = Conditions.find(id);
  return found == Conditions.end() ? nullptr : &found->second;
}

}  // namespace Lumenfall
