#pragma once

#include "data/DataRow.h"

namespace Lumenfall {

// Active skills, one row per skill and level.
class DRBattleSkill : public DataRow {
 public:
  int SkillId = 0;  // The family; a fighter has one skill of each.
  int Level = 0;
  int ConditionIdArr = 0;  // One condition model, if above 0.
  std::string SoundKey;
  float TriggerTime = 0;     // Unread.
  float ActionDuration = 0;  // Unread.
  std::vector<int> AbilityArr;
  int ManaCost = 0;
  int CoolTime = 0;
  std::string Name;
  std::string Describe;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Abilities and buffs.
class DRBattleAbility : public DataRow {
 public:
  std::string EffectId;  // Unread.
  std::string IconUrl;
  int Duration = 0;  // Seconds; endless unless above 0.
  int Stacking = 0;
  int IsSelf = 0;
  std::vector<int> ChanceIdArr;  // Only the first counts; 6001 means damage over time.
  int ConditionIdArr = 0;
  int TriggerCount = 0;    // Unread.
  int Type = 0;            // 1 attribute buff, 2 skill modifier, 3 triggered, 5 marker.
  std::vector<int> Param;  // By Type: DRBattleWeapon, DRBattleAdd, DRBattleAction.
  std::string Describe;
  std::string Text;  // Unread.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// One step of a triggered ability.
class DRBattleAction : public DataRow {
 public:
  int EffectId = 0;
  int Type = 0;  // 1 damage, 2 heal or trap, 3 shield, 4 mana, 5 buff.
  std::vector<std::string> Param;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The picture that an action shows on a fighter.
class DRBattleEffect : public DataRow {
 public:
  std::string PrefabUrl;
  std::string BeginAni;  // Unread.
  int DurationAni = 0;   // Unread.
  int EndAni = 0;        // Unread.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The bonuses of an attribute buff.
class DRBattleWeapon : public DataRow {
 public:
  AttributeList AttackId;  // Per stack; a name ending in "Up" is relative.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// A modifier of one skill family.
class DRBattleAdd : public DataRow {
 public:
  int SkillId = 0;
  int Type = 0;  // 2 cool-down, 3 damage, 4 mana cost.
  float Param = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Condition models. They share one id space with DRBattleAttributes.
class DRBattleChance : public DataRow {
 public:
  int Type = 0;                    // Unread.
  std::vector<std::string> Param;  // Pairs: condition key, number.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// More condition models.
class DRBattleAttributes : public DataRow {
 public:
  std::vector<std::string> Effect;  // Pairs: condition key, number.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Loaded, but read by nothing.
class DRBattleAttack : public DataRow {
 public:
  float TriggerTime = 0;
  float ActionDuration = 0;
  int EffectId = 0;
  std::string SoundKey;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Loaded, but read by nothing.
class DRBattleCondition : public DataRow {
 public:
  int Param = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Loaded and cached, but read by nothing.
class DRSkill : public DataRow {
 public:
  std::string Name;
  std::string Description;
  int UiFrame = 0;
  std::string UI;
  int MpCost = 0;
  int Cd = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

}  // namespace Lumenfall
