/*
 * Binds the columns of the global settings and of the form table to their fields, and reads the
 * form table's text rows. The Columns overrides only pair names with member addresses for the
 * visitor. DRUIForm also turns a line of text into cells, picks out the ones that carry data and
 * passes them to ParseCells, which gets them by position and without names.
 */
#include "data/rows/ConfigRows.h"

#include <array>

#include "data/DataTableExtension.h"
#include "engine/core/Strings.h"

namespace Lumenfall {

void DRClientConfig::Columns(const ColumnVisitor& column) {
  column("FreeBoxReduceCD", &FreeBoxReduceCD);
  column("FreeBoxDaySpeedUpTime", &FreeBoxDaySpeedUpTime);
  column("PowerTopLimit", &PowerTopLimit);
  column("PowerResumeCD", &PowerResumeCD);
  column("FirstEquipment", &FirstEquipment);
  column("OfflineGoldMinTime", &OfflineGoldMinTime);
  column("OfflineGoldDouTime", &OfflineGoldDouTime);
  column("OfflineGoldMaxTime", &OfflineGoldMaxTime);
  column("MaxLevel", &MaxLevel);
  // Entries follow the order of the DRCharacter rows, not their ids, so moving a hero's row shifts
  // the chapter that it needs.
  column("CharacterUnlock", &CharacterUnlock);
  column("CombatPosition", &CombatPosition);
  column("GiftUnlock", &GiftUnlock);
  column("TrainUnlock", &TrainUnlock);
  column("SecondaryAttributeLimit", &SecondaryAttributeLimit);
  column("OnlineRecord", &OnlineRecord);
  // The chapter must be greater than this value: with 3, the feature opens at chapter 4.
  column("TurnUnlock", &TurnUnlock);
  column("RecastUnlock", &RecastUnlock);
  column("ForgingUnlock", &ForgingUnlock);
  column("FurnaceUnlock", &FurnaceUnlock);
  column("LevelUpStrang", &LevelUpStrang);
}

void DRAdverntureConst::Columns(const ColumnVisitor& column) {
  column("LevelExpRate", &LevelExpRate);
  column("LevelRate", &LevelRate);
  column("MaxRate", &MaxRate);
  column("MinRate", &MinRate);
  column("LevelAddRate", &LevelAddRate);
  column("LevelReduceRate", &LevelReduceRate);
}

void DRBagConstList::Columns(const ColumnVisitor& column) {
  column("BagColNum", &BagColNum);
  column("DepotRowNum", &DepotRowNum);
  column("DepotColNum", &DepotColNum);
  column("BagFieldNum", &BagFieldNum);
  column("DepotFieldNum", &DepotFieldNum);
  column("DepotBaseNum", &DepotBaseNum);
  column("DepotUnlockNum", &DepotUnlockNum);
}

void DRMusic::Columns(const ColumnVisitor& column) {
  column("Buttom", &Buttom);
  column("Close", &Close);
  column("Turn", &Turn);
  column("BreakDown", &BreakDown);
  // Numbered columns need not be neighbours. Reward2 comes five columns later, and GetReward puts
  // the two side by side by listing the members itself.
  column("Reward1", &Reward1);
  column("EquipWear", &EquipWear);
  column("EquipSelected", &EquipSelected);
  column("SortOut", &SortOut);
  column("EquipDown", &EquipDown);
  column("Reward2", &Reward2);
  column("Miss", &Miss);
  column("Equip1", &Equip1);
  column("Equip2", &Equip2);
  column("Equip3", &Equip3);
}

// The order matters here: ParseDataRow supplies the id followed by cells for exactly these four
// columns. A new column also needs its cell index in kCellOfColumn.
void DRUIForm::Columns(const ColumnVisitor& column) {
  column("AssetName", &AssetName);
  column("UIGroupName", &UIGroupName);
  column("AllowMultiInstance", &AllowMultiInstance);
  column("PauseCoveredUIForm", &PauseCoveredUIForm);
}

// Reads one text row by dropping the quotes, splitting the line and keeping only the cells that
// hold data. A short line is accepted too, and the result is true in either case.
bool DRUIForm::ParseDataRow(std::string_view line) {
  std::string unquoted(line);
  // Quotes go before the split, so they do not protect a separator that stands between them.
  std::erase(unquoted, '"');
  const auto cells = Split(unquoted, DataTableExtension::DataSplitSeparators);

  // Cell 1 is the id and cells 3 to 6 are the four columns; the remarks in cells 0 and 2 are left
  // out.
  constexpr std::array<std::size_t, 5> kCellOfColumn = {1, 3, 4, 5, 6};
  std::vector<std::string_view> columns;
  for (const std::size_t cell : kCellOfColumn) {
    // The indexes ascend, so a short line loses only columns at the end and the others keep their
    // positions. Five cells, 0 to 4, yield the id, AssetName and UIGroupName.
    if (cell < cells.size()) columns.push_back(cells[cell]);
  }
  // The views point into text held by the locals above, which must stay alive and unchanged until
  // this call returns.
  ParseCells(columns);
  return true;
}

}  // namespace Lumenfall
