#pragma once

#include "data/DataRow.h"

namespace Lumenfall {

// The enemy popup reads both attribute lists by position, so every row keeps the same order.
class DREnmey : public DataRow {
 public:
  std::string Name;
  int Type = 0;           // Unread.
  int Team = 0;           // Unread.
  std::string ResUrl;     // Icon.
  std::string AvatarUrl;  // Figure in battle.
  int AnchorPos = 0;      // Unread.
  int AvatarScale = 0;    // Unread.
  int AttackId = 0;       // Unread.
  int SkillLevelId = 0;   // DRBattleSkill.
  int AbilityId = 0;      // DRBattleAbility, if above 0.
  AttributeList Attributes;
  AttributeList SecondaryAttributes;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The id is the enemy's rank, shown as its level.
class DREnmeyLevel : public DataRow {
 public:
  int ExpCount() const { return 2; }
  int GetExp(int id) const { return ByNumber("GetExp", {Exp1, Exp2}, id); }
  int GetExpAt(int index) const { return ByPosition("GetExpAt", {Exp1, Exp2}, index); }

  int Exp1 = 0;
  int Exp2 = 0;  // Unread.
  int Gold = 0;
  AttributeList Attributes;  // Factors.
  float SecondaryAttributeRate = 0;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The chapters, numbered from 1 without gaps.
class DRStage : public DataRow {
 public:
  std::string Name;
  std::string ItemColor;  // Unread.
  std::string IconUrl;    // Unread.
  std::string MapUrl;
  std::string MapBlurUrl;
  int Mength = 0;  // Steps; the last is the boss.
  int MinLevel = 0;
  int MaxLevel = 0;
  std::vector<int> RankSequence;  // DREnmeyLevel of each step.
  int MonsterNum = 0;
  std::string Describe;
  std::vector<int> EventRatio;  // Pairs: DRStageEvent, threshold.
  std::vector<int> Monster;
  int Boss = 0;
  int LevelGold = 0;       // Offline gold per minute.
  float LeaveGoldAdd = 0;  // The same, per step reached.
  int Gold = 0;            // Unread.
  int Exp = 0;             // Unread.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The id decides the effect: 201 a random ability, 301 a fixed one, 401 a trap, 501 gold.
class DRStageEvent : public DataRow {
 public:
  std::string Name;
  std::string TypeIconUrl;
  std::string EventNodeUrl;  // Unread.
  std::string SoundKey;      // Unread.
  int Type = 0;              // Unread.
  std::vector<int> Param;    // DRBattleAbility, or the weights of the gold multiples.
  std::string ProgressText;  // A texture, despite the name.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The id is the layer, from 1.
class DRTower : public DataRow {
 public:
  std::vector<int> RewardBuff;  // DRBattleAbility.
  int BuffRewardView = 0;
  std::string ReadyUrl;
  std::string MapUrl;
  std::string MapBlurUrl;
  int Mength = 0;
  int MonsterNum = 0;
  int Gold = 0;
  int Spar = 0;              // Diamonds.
  AttributeList Attributes;  // Factors.
  float SecondaryAttributeRate = 0;
  std::vector<int> EventRatio;  // Pairs: DRStageEvent, threshold.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The pool from which the tower draws its random buffs.
class DRTowerRankBuff : public DataRow {
 public:
  int Type = 0;  // 0 for the hero, 1 for the enemies.
  int BuffId = 0;
  std::string Ps;  // Unread.

 private:
  void Columns(const ColumnVisitor& column) override;
};

}  // namespace Lumenfall
