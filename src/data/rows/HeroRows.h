#pragma once

#include "data/DataRow.h"

namespace Lumenfall {

// The heroes. Position counts too: it indexes DRClientConfig::CharacterUnlock.
class DRCharacter : public DataRow {
 public:
  std::string Name;
  std::string Profession;
  std::string Icon;  // Unread.
  std::string Avatar;
  int AppearFieldId = 0;  // Chapter from which the hero is offered.
  std::string Desc;
  std::string AttributeDesc;  // Unread.
  int AttackSoundKey = 0;     // Unread.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Base attributes, one row per hero and level. Rates are fractions: 0.05 is 5 %.
class DRCharacterLevel : public DataRow {
 public:
  int CharacterId = 0;
  int Level = 0;
  int Hp = 0;
  int Mp = 0;
  int HpRecover = 0;
  int MpRecover = 0;
  int Physics = 0;
  int Fire = 0;
  int Ice = 0;
  int Poison = 0;
  float AtkSpeed = 0;
  int MoveSpeed = 0;  // Unread.
  float Def = 0;
  float Puncture = 0;
  float HitRate = 0;
  float DodgeRate = 0;
  float CritRate = 0;
  float CritDamage = 0;
  float ToughnessRate = 0;
  float Haste = 0;  // Unread.
  int Exp = 0;      // To reach the next level.
  float MpRatio = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The talent tree, one row per hero and number of points spent. Rows that name a talent are its tiers.
class DRGift : public DataRow {
 public:
  int Skill_Count() const { return 4; }
  int GetSkill_(int id) const { return ByNumber("GetSkill_", {Skill_1, Skill_2, Skill_3, Skill_4}, id); }
  int GetSkill_At(int index) const { return ByPosition("GetSkill_At", {Skill_1, Skill_2, Skill_3, Skill_4}, index); }

  int CharacterId = 0;
  int Level = 0;             // Points spent.
  int LevelPart = 0;         // Unread.
  AttributeList Attributes;  // The whole bonus at this count, not an increment.
  int Skill_1 = 0;
  int Skill_2 = 0;
  int Skill_3 = 0;
  int Skill_4 = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The talents, one row per rank.
class DRGiftSkill : public DataRow {
 public:
  int TalentId = 0;
  int Level = 0;
  std::string Name;
  std::string UI;
  int Type = 0;  // 1: Param is a DRBattleSkill; otherwise a DRBattleAbility.
  int Param = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// A suit that a hero can complete in training.
class DRTrain : public DataRow {
 public:
  AttributeList Attribute;
  int Profession = 0;  // Unread.
  int SuitId = 0;
  int LimitLevel = 0;  // Exact level of a handed-in piece.
  int CharacterId = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

}  // namespace Lumenfall
