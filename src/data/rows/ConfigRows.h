#pragma once

#include "data/DataRow.h"

namespace Lumenfall {

// Global tuning; only the first row is read. Times are in seconds.
class DRClientConfig : public DataRow {
 public:
  int FreeBoxReduceCD = 0;
  int FreeBoxDaySpeedUpTime = 0;
  int PowerTopLimit = 0;
  int PowerResumeCD = 0;
  int FirstEquipment = 0;  // Given by the first box ever opened.
  int OfflineGoldMinTime = 0;
  int OfflineGoldDouTime = 0;
  int OfflineGoldMaxTime = 0;
  int MaxLevel = 0;
  std::vector<int> CharacterUnlock;  // Chapter needed, per hero.
  std::vector<int> CombatPosition;   // Chapter needed, per hero cell.
  int GiftUnlock = 0;                // Hero level.
  int TrainUnlock = 0;               // Hero level.
  float SecondaryAttributeLimit = 0;
  int OnlineRecord = 0;
  int TurnUnlock = 0;  // This and the next three: the chapter to be exceeded.
  int RecastUnlock = 0;
  int ForgingUnlock = 0;
  int FurnaceUnlock = 0;
  int LevelUpStrang = 0;  // Power per level-up, in multiples of the maximum.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Reward factors by the level gap between hero and enemy; only the first row is read.
class DRAdverntureConst : public DataRow {
 public:
  float LevelExpRate = 0;  // Unread.
  float LevelRate = 0;     // Unread.
  float MaxRate = 0;       // Unread.
  float MinRate = 0;       // Unread.
  std::vector<float> LevelAddRate;
  std::vector<float> LevelReduceRate;

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The size of the storage; only the first row is read.
class DRBagConstList : public DataRow {
 public:
  int BagColNum = 0;  // Unread.
  int DepotRowNum = 0;
  int DepotColNum = 0;
  int BagFieldNum = 0;     // Unread.
  int DepotFieldNum = 0;   // Pages.
  int DepotBaseNum = 0;    // Cells unlocked from the start.
  int DepotUnlockNum = 0;  // Cells unlocked by one video.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// The id names the music track, every other column an interface sound; only the first row is read.
class DRMusic : public DataRow {
 public:
  int RewardCount() const { return 2; }
  int GetReward(int id) const { return ByNumber("GetReward", {Reward1, Reward2}, id); }
  int GetRewardAt(int index) const { return ByPosition("GetRewardAt", {Reward1, Reward2}, index); }

  int EquipCount() const { return 3; }
  int GetEquip(int id) const { return ByNumber("GetEquip", {Equip1, Equip2, Equip3}, id); }
  int GetEquipAt(int index) const { return ByPosition("GetEquipAt", {Equip1, Equip2, Equip3}, index); }

  int Buttom = 0;
  int Close = 0;
  int Turn = 0;
  int BreakDown = 0;
  int Reward1 = 0;
  int EquipWear = 0;
  int EquipSelected = 0;
  int SortOut = 0;
  int EquipDown = 0;
  int Reward2 = 0;
  int Miss = 0;    // Unread.
  int Equip1 = 0;  // Unread.
  int Equip2 = 0;  // Unread.
  int Equip3 = 0;  // Unread.

 private:
  void Columns(const ColumnVisitor& column) override;
};

// Forms that can be opened by id. Its text rows have two cells of remarks, before and after the id.
class DRUIForm : public DataRow {
 public:
  using DataRow::ParseDataRow;
  bool ParseDataRow(std::string_view line) override;

  std::string AssetName;
  std::string UIGroupName;
  bool AllowMultiInstance = false;
  bool PauseCoveredUIForm = false;

 private:
  void Columns(const ColumnVisitor& column) override;
};

}  // namespace Lumenfall
