/*
 * Keeps the pieces in the bag's cells and writes the record after each change. A cell holds a
 * piece id or 0, so looking for 0 finds the first empty cell, and most methods rest on that lookup
 * through IndexOf. Fill and Empty are the common way to change cells with an announcement;
 * AddEquip for an existing piece, Swap and SortEquip write the cells themselves. Callers must keep
 * an id from entering two cells, which is why the public methods test HasEquipment first.
 */
#include "state/bag/BagComponent.h"

#include "state/Common.h"
#include "state/equipment/EquipmentComponent.h"

namespace Lumenfall {

namespace {

// A bag kept with another number of cells gets the bag's own: the pieces of cells beyond it move into its empty
// cells, and a bag that holds more pieces than it has cells is refused.
void FitToCells(BagData& bag) {
  std::vector<BagItemData>& cells = bag.BagItems;
  // Copied before the resize, which would destroy these cells. The min keeps the start within a
  // bag that has too few cells; nothing lies beyond then, and the resize only adds empty ones.
  const std::vector<BagItemData> beyond(cells.begin() + std::min<size_t>(cells.size(), BagData::kCellCount),
                                        cells.end());
  cells.resize(BagData::kCellCount);
  auto empty = cells.begin();
  for (const BagItemData& piece : beyond) {
    if (piece.ItemId == 0) continue;
    // The search goes on from the last cell filled, since all cells before it are taken. With 20
    // kept cells, pieces in cells 18 and 19 move to the first two empty cells among 0 to 17.
    empty = std::find_if(empty, cells.end(), [](const BagItemData& cell) { return cell.ItemId == 0; });
    if (empty == cells.end()) {
      Settings().ThrowUnreadable(BagData::kKey,
                                 fmt::format("it holds more pieces than the bag's {} cells", BagData::kCellCount));
    }
    *empty = piece;
  }
}

}  // namespace

void BagComponent::Start() {
  Events().Subscribe<StartInitGameDataEventArgs>(this, [this] {
    if (!Restore(bagData)) {
      Store(bagData);
    } else if (bagData.BagItems.size() != BagData::kCellCount) {
      FitToCells(bagData);
      Store(bagData);
      Log::Warning("The bag was kept with another number of cells; its pieces now lie in its {}.", BagData::kCellCount);
    }
  });
}

// The cell is looked up before the piece is made, so a full bag never leaves a piece without a
// place.
int64_t BagComponent::AddEquip(int rowId, int level) {
  const auto empty = IndexOf(0);
  const EquipRef piece = empty ? GameEntry::Equip->CreateEquip(rowId, level, true) : nullptr;
  if (!piece) return 0;
  Fill(*empty, piece->Id);
  return piece->Id;
}

bool BagComponent::AddEquip(int64_t equipId) {
  if (!GameEntry::Equip->GetEquip(equipId)) return false;
  // A piece already here counts as success and keeps its cell, so a repeated call does no harm.
  if (HasEquipment(equipId)) return true;
  const auto empty = IndexOf(0);
  if (!empty) return false;
  // Written directly rather than through Fill, which would send messages.
  bagData.BagItems[*empty].ItemId = equipId;
  Store(bagData);
  return true;
}

bool BagComponent::AddEquipDirectly(int64_t equipId, int index) {
  if (!HasCell(index) || bagData.BagItems[index].ItemId > 0 || HasEquipment(equipId)) return false;
  Fill(index, equipId);
  return true;
}

bool BagComponent::ReplaceEquip(int64_t equipId, int64_t newEquipId) {
  // 0 is exempt because HasEquipment(0) asks for an empty cell, and emptying must work while there
  // are others. Putting a piece in its own place is allowed too.
  if (newEquipId != 0 && newEquipId != equipId && HasEquipment(newEquipId)) return false;
  const auto index = IndexOf(equipId);
  if (!index) return false;
  Fill(*index, newEquipId);
  return true;
}

// The cells are collected first, so that removing many pieces takes one write and one batch
// message.
void BagComponent::RemoveEquip(const std::vector<int64_t>& equipIdList) {
  std::vector<int> indices;
  for (int index = 0; HasCell(index); ++index) {
    if (std::ranges::count(equipIdList, bagData.BagItems[index].ItemId) > 0) indices.push_back(index);
  }
  Empty(indices);
}

void BagComponent::RemoveEquip(int64_t equipId) {
  const auto index = IndexOf(equipId);
  Empty(index ? std::vector{*index} : std::vector<int>());
}

// An empty target cell works too: the piece moves there and its old cell becomes empty.
bool BagComponent::Swap(int64_t id, int index) {
  const auto from = IndexOf(id);
  if (!from || !HasCell(index)) return false;
  std::swap(bagData.BagItems[*from], bagData.BagItems[index]);
  Store(bagData);
  return true;
}

void BagComponent::SortEquip() {
  std::vector<int64_t> ids;
  for (const BagItemData& cell : bagData.BagItems) {
    if (cell.ItemId > 0) ids.push_back(cell.ItemId);
  }
  GameEntry::Equip->Sort(ids);
  // Pads the sorted ids with 0, so the gaps close and the empty cells come last: 5 pieces in 18
  // cells are followed by 13 zeros.
  ids.resize(bagData.BagItems.size());
  std::ranges::transform(ids, bagData.BagItems.begin(), [](int64_t id) { return BagItemData{id}; });
  Store(bagData);
  Events().Fire(this, BagSortEventArgs{});
}

// Gives one item per cell, empty ones included, so an item's position is its cell index.
std::vector<BagItemModel> BagComponent::GetAllItems() const {
  std::vector<BagItemModel> items;
  for (const BagItemData& cell : bagData.BagItems) items.push_back({GameEntry::Equip->GetEquip(cell.ItemId)});
  return items;
}

int BagComponent::GetEquipCount() const {
  return std::ranges::count_if(bagData.BagItems, [](const BagItemData& cell) { return cell.ItemId > 0; });
}

int BagComponent::GetEquipmentCount(int level, int quality) const {
  return std::ranges::count_if(bagData.BagItems, [=](const BagItemData& cell) {
    const EquipRef piece = GameEntry::Equip->GetEquip(cell.ItemId);
    return piece && piece->Level == level && GameEntry::Equip->GetQuality(*piece) == quality;
  });
}

// Gives the first match, so 0 finds the first empty cell.
std::optional<int> BagComponent::IndexOf(int64_t equipId) const {
  const auto found = std::ranges::find(bagData.BagItems, equipId, &BagItemData::ItemId);
  if (found == bagData.BagItems.end()) return std::nullopt;
  return found - bagData.BagItems.begin();
}

bool BagComponent::HasCell(int index) const { return index >= 0 && index < std::ssize(bagData.BagItems); }

// The index must exist, which the callers ensure. An id of 0 empties the cell and is announced in
// the same way.
void BagComponent::Fill(int index, int64_t equipId) {
  bagData.BagItems[index].ItemId = equipId;
  Store(bagData);
  const auto shown = std::make_shared<BagItemModel>(GameEntry::Equip->GetEquip(equipId));
  Events().Fire(this, BagChangedEventArgs::Create(index, shown));
  Announce<RequestCheckTrainRedPointTipEventArgs>(this);
}

void BagComponent::Empty(const std::vector<int>& indices) {
  if (!indices.empty()) {
    for (const int index : indices) bagData.BagItems[index].ItemId = 0;
    Store(bagData);
    Events().Fire(this, BagBatchRemoveEventArgs::Create(indices));
  }
  // Sent even when no cell was emptied, unlike the batch message.
  Announce<RequestCheckTrainRedPointTipEventArgs>(this);
}

}  // namespace Lumenfall
