#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "battle/rules/BattleEvent.h"

namespace Lumenfall {

class AttackModel;

// A list of tests, all of which a fighter and an event must pass.
class ConditionModel {
 public:
  // `cells` are pairs of key and number. Throws DataError.
  ConditionModel(int id, const std::vector<std::string>& cells);

  // Every test runs even after one has failed, so a "Rate" always draws. Pass {} for no event.
  bool Trig(const BattleEvent& event, const AttackModel& fighter) const;

  int Id;

 private:
  enum class Key { Rate, IsSelf, HpMin, HpMax, ShieldMax, MpMax, Ignored, OfEvent };

  struct Test {
    Key key;
    std::optional<int> BattleEvent::*eventKey;  // Null for a key that no event has.
    float value;
  };

  static Test ParseTest(std::string_view key, float value);
  static bool Passes(const Test& test, const BattleEvent& event, const AttackModel* subject);

  std::vector<Test> Conditions;
};

// The models of the tables BattleChance and BattleAttributes, which share their ids.
class ConditionControl {
 public:
  // The running game's.
  static const ConditionControl& Instance();

  // Throws DataError.
  ConditionControl();

  // Null when there is no such model.
  const ConditionModel* Find(int id) const;

 private:
  std::unordered_map<int, ConditionModel> Conditions;
};

}  // namespace Lumenfall
