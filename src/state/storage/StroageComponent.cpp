/*
 * Keeps equipment ids in a storage of pages and cells, some of them locked. Load restores or
 * creates the nested record, fits it to the table's sizes and then fills m_cells with pointers to
 * its cells; later lookups and changes go through that flat list. The pointers hold only while the
 * record's maps stay as they are, so m_cells has to be rebuilt whenever m_data is assigned. A cell
 * holds just an id, and the piece itself is looked up in the equipment component.
 */
#include "state/storage/StroageComponent.h"

#include "shell/ads/AdComponent.h"
#include "shell/analytics/StatUtil.h"
#include "state/Common.h"
#include "state/equipment/EquipmentComponent.h"

namespace Lumenfall {
namespace {

// With 4 rows and 5 columns a page has 20 cells, so cell 3 of page 1 gets Index 23. Only cells of
// page 0 start open, the first DepotBaseNum of them.
StroageData NewStroage(const DRBagConstList& sizes) {
  const int cellsPerPage = sizes.DepotRowNum * sizes.DepotColNum;
  StroageData data;
  for (int page = 0; page < sizes.DepotFieldNum; ++page) {
    for (int cell = 0; cell < cellsPerPage; ++cell) {
      data.StroageDict[page][cell] = {.Deblocked = page == 0 && cell < sizes.DepotBaseNum,
                                      .Index = page * cellsPerPage + cell,
                                      .PageIndex = page,
                                      .GridIndex = cell};
    }
  }
  return data;
}

// Whether the pages and cells are those that the tables give now, each numbered as it lies.
bool HasSizes(const StroageData& data, const DRBagConstList& sizes) {
  const int cellsPerPage = sizes.DepotRowNum * sizes.DepotColNum;
  // Equal counts together with every expected key being found also rule out stray pages and cells.
  if (std::ssize(data.StroageDict) != sizes.DepotFieldNum) return false;
  for (int page = 0; page < sizes.DepotFieldNum; ++page) {
    const auto found = data.StroageDict.find(page);
    if (found == data.StroageDict.end() || std::ssize(found->second) != cellsPerPage) return false;
    for (int cell = 0; cell < cellsPerPage; ++cell) {
      const auto item = found->second.find(cell);
      if (item == found->second.end() || item->second.Index != page * cellsPerPage + cell ||
          item->second.PageIndex != page || item->second.GridIndex != cell) {
        return false;
      }
    }
  }
  return true;
}

// A storage kept with other sizes, laid out anew: as many cells open as were open, or as hold pieces, and each piece
// where it lay if that cell is still open, else in the first free one. Refused when the pieces outnumber the cells.
StroageData FitToSizes(const StroageData& stored, const DRBagConstList& sizes) {
  // Points into `stored`, which has to stay unchanged until the new layout is finished.
  std::vector<const StroageItemData*> pieces;
  int opened = 0;
  // Both maps run in ascending order, so pieces and cells are gathered by page and then by cell.
  for (const auto& [pageIndex, page] : stored.StroageDict) {
    for (const auto& [cellIndex, cell] : page) {
      opened += cell.Deblocked ? 1 : 0;
      if (cell.EquipId) pieces.push_back(&cell);
    }
  }
  StroageData fitted = NewStroage(sizes);
  std::vector<StroageItemData*> cells;
  for (auto& [pageIndex, page] : fitted.StroageDict) {
    for (auto& [cellIndex, cell] : page) cells.push_back(&cell);
  }
  // Checked before any piece is placed and before Load stores anything, so no piece is dropped to
  // make the rest fit.
  if (pieces.size() > cells.size()) {
    Settings().ThrowUnreadable(StroageData::kKey, fmt::format("it holds {} pieces, but the storage has only {} cells",
                                                              pieces.size(), cells.size()));
  }
  // With 12 cells open, 15 pieces, a base of 10 and 40 cells, 15 cells are opened. std::clamp
  // requires that DepotBaseNum is not above the number of cells.
  const size_t open = std::clamp<size_t>(std::max<size_t>(opened, pieces.size()), sizes.DepotBaseNum, cells.size());
  for (size_t index = 0; index < cells.size(); ++index) cells[index]->Deblocked = index < open;
  const auto sameCell = [&fitted](const StroageItemData& piece) -> StroageItemData* {
    // A missing page or cell number becomes -1, which matches no key, as the new layout numbers
    // from 0.
    const auto page = fitted.StroageDict.find(piece.PageIndex.value_or(-1));
    if (page == fitted.StroageDict.end()) return nullptr;
    const auto cell = page->second.find(piece.GridIndex.value_or(-1));
    return cell == page->second.end() || !cell->second.Deblocked ? nullptr : &cell->second;
  };
  std::vector<const StroageItemData*> homeless;
  // Pieces that can keep their place are settled first. The others wait for the second pass, so
  // they cannot take a cell that belongs to a later piece.
  for (const StroageItemData* piece : pieces) {
    if (StroageItemData* cell = sameCell(*piece); cell && !cell->EquipId) {
      cell->EquipId = piece->EquipId;
    } else {
      homeless.push_back(piece);
    }
  }
  // At least as many cells are open as there are pieces, so each homeless piece finds one.
  for (StroageItemData* cell : cells) {
    if (homeless.empty()) break;
    if (!cell->Deblocked || cell->EquipId) continue;
    cell->EquipId = homeless.front()->EquipId;
    homeless.erase(homeless.begin());
  }
  return fitted;
}

template <class Predicate>
StroageItemData* FirstOf(const std::vector<StroageItemData*>& cells, Predicate matches) {
  // The search follows the list's order, so in m_cells the match on the lowest page and cell wins.
  const auto found = std::ranges::find_if(cells, [&](const StroageItemData* cell) { return matches(*cell); });
  return found == cells.end() ? nullptr : *found;
}

}  // namespace

void StroageComponent::Start() {
  Events().Subscribe<StartInitGameDataEventArgs>(this, [this] { Load(); });
  Events().Subscribe<RequestWatchAdDeblockStroageGridEventArgs>(this, [this] { DeblockByVideo(); });
}

void StroageComponent::Load() {
  const DRBagConstList& sizes = Tables().GetStroageDataRow();
  if (!Restore(m_data)) {
    Store(m_data = NewStroage(sizes));
  } else if (!HasSizes(m_data, sizes)) {
    // FitToSizes reads m_data and returns a separate record, so the assignment replaces the old
    // one only when the new one is complete.
    Store(m_data = FitToSizes(m_data, sizes));
    Log::Warning("The storage was kept with other sizes; its pieces now lie in the cells that the tables give.");
  }
  // Comes after the last assignment to m_data; pointers taken earlier would refer to cells that
  // the assignment may have destroyed.
  m_cells.clear();
  for (auto& [pageIndex, page] : m_data.StroageDict) {
    for (auto& [cellIndex, cell] : page) m_cells.push_back(&cell);
  }
}

StroageItemData* StroageComponent::CellAt(int index) const {
  return FirstOf(m_cells, [index](const StroageItemData& cell) { return cell.Index == index; });
}

StroageItemData* StroageComponent::CellOf(int64_t equipId) const {
  // An empty cell has no id and equals no number, so it is never found, not even for 0.
  return FirstOf(m_cells, [equipId](const StroageItemData& cell) { return cell.EquipId == equipId; });
}

const StroageItemData* StroageComponent::Item(int page, int cell) const {
  return FirstOf(m_cells,
                 [=](const StroageItemData& item) { return item.PageIndex == page && item.GridIndex == cell; });
}

std::vector<const StroageItemData*> StroageComponent::GetAllNotEmptyStroageItemData() const {
  std::vector<const StroageItemData*> occupied;
  for (const StroageItemData* cell : m_cells) {
    if (cell->EquipId) occupied.push_back(cell);
  }
  return occupied;
}

std::vector<StroageGridItemData> StroageComponent::GetAllStroageEquipItems() const {
  std::vector<StroageGridItemData> items;
  // One entry for each occupied cell, in cell order, locked cells included.
  for (const StroageItemData* cell : GetAllNotEmptyStroageItemData()) {
    items.push_back({GameEntry::Equip->GetEquip(*cell->EquipId)});
  }
  return items;
}

bool StroageComponent::GetStroagePosition(int index, int& page, int& cell) const {
  const StroageItemData* item = CellAt(index);
  // For an unknown index both outputs become -1, so the caller never keeps old values.
  page = item ? item->PageIndex.value_or(-1) : -1;
  cell = item ? item->GridIndex.value_or(-1) : -1;
  return item != nullptr;
}

bool StroageComponent::Fill(StroageItemData* cell, int64_t equipId) {
  // An id of 0 is refused, and HasEquip keeps an id from lying in two cells. The lock is not
  // looked at; the overload that chooses its own cell does that itself.
  if (!cell || cell->EquipId || equipId == 0 || HasEquip(equipId)) return false;
  cell->EquipId = equipId;
  Store(m_data);
  return true;
}

bool StroageComponent::Empty(StroageItemData* cell) {
  // An empty or unknown cell returns early, so nothing is stored when nothing changed.
  if (!cell || !cell->EquipId) return false;
  cell->EquipId.reset();
  Store(m_data);
  return true;
}

bool StroageComponent::AddEquip(int index, int64_t equipId) { return Fill(CellAt(index), equipId); }

bool StroageComponent::AddEquip(int64_t equipId) {
  return Fill(FirstOf(m_cells, [](const StroageItemData& cell) { return cell.Deblocked && !cell.EquipId; }), equipId);
}

bool StroageComponent::RemoveEquip(int index, int64_t /*equipId*/) { return Empty(CellAt(index)); }

bool StroageComponent::RemoveEquip(int64_t equipId) { return Empty(CellOf(equipId)); }

bool StroageComponent::SwapEquip(int indexA, int indexB) {
  StroageItemData* a = CellAt(indexA);
  StroageItemData* b = CellAt(indexB);
  // Swapping with an empty cell simply moves the piece. A cell is not swapped with itself, which
  // would store the record for no change.
  if (!a || !b || a == b) return false;
  std::swap(a->EquipId, b->EquipId);
  Store(m_data);
  return true;
}

void StroageComponent::SortEquip() {
  std::vector<int64_t> ids;
  // Takes every id out before any is put back, which closes the gaps: pieces in cells 2, 5 and 9
  // end up in cells 0, 1 and 2, in the order that Sort gives.
  for (StroageItemData* cell : m_cells) {
    if (const auto id = std::exchange(cell->EquipId, std::nullopt)) ids.push_back(*id);
  }
  GameEntry::Equip->Sort(ids);
  for (size_t i = 0; i < ids.size(); ++i) m_cells[i]->EquipId = ids[i];
  Store(m_data);
}

bool StroageComponent::HasCellOnPage(int page, bool deblocked) const {
  return FirstOf(m_cells,
                 [=](const StroageItemData& cell) { return cell.PageIndex == page && cell.Deblocked == deblocked; });
}

void StroageComponent::GetAllDeblockGridCountAndUsedCount(int& deblocked, int& used) const {
  deblocked = std::ranges::count(m_cells, true, &StroageItemData::Deblocked);
  // Counts pieces in locked cells too, so `used` is not bound to stay within `deblocked`.
  used = std::ranges::count_if(m_cells, [](const StroageItemData* cell) { return cell->EquipId.has_value(); });
}

// True as well while the list is still empty, before Load.
bool StroageComponent::DeblockedAllGrid() const { return std::ranges::all_of(m_cells, &StroageItemData::Deblocked); }

bool StroageComponent::DeblockStroageGrid() {
  const int perVideo = Tables().GetStroageDataRow().DepotUnlockNum;
  int opened = 0;
  for (StroageItemData* cell : m_cells) {
    // The limit is tested first, so once enough cells are open the exchange no longer touches the
    // rest. An open cell is passed over without being counted: with 12 open and 5 per video, the
    // cells at 12 to 16 are unlocked.
    if (opened < perVideo && !std::exchange(cell->Deblocked, true)) ++opened;
  }
  if (opened > 0) Store(m_data);
  return opened > 0;
}

void StroageComponent::DeblockByVideo() {
  StatUtil::VideoInfo("7", "2");
  GameEntry::Ad->ShowRewardVideo(AdConfig::AD_ID_REWARD, [this](const auto&) {
    // When no locked cell was left, neither the success message nor the second report is sent.
    if (!DeblockStroageGrid()) return;
    AnnounceNow<DeblockStroageGridSuccessEventArgs>(this);
    StatUtil::VideoInfo("7", "3");
  });
}

}  // namespace Lumenfall
