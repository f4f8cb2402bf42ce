/*
 * Fills the rows of the collection book and their entries from what the CollectionBook holds.
 * SetIllustrated builds a row's entries once by cloning a template, then hands over to
 * RefreshData, which asks the book for each id and passes the found piece, or null, to
 * SetEquopModel. After that RefreshData alone is enough to follow the book, since the entries keep
 * their ids.
 */
#include "screens/collection/IllustratedItems.h"

#include <fmt/format.h>

#include "engine/widgets/Text.h"
#include "state/Common.h"
#include "state/reward/CollectionBook.h"
#include "ui/equip/EquipItemView.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(IllustratedIcon);
LUMENFALL_BEHAVIOUR(IllustratedEquipItem);

void IllustratedIcon::Bind(Fields& field) {
  field("equipItemView", equipItemView);
  field("m_goLocked", m_goLocked);
}

void IllustratedIcon::SetEquopModel(const EquipRef& piece) {
  equipItemView->GetNode().SetActive(piece != nullptr);
  m_goLocked->SetActive(piece == nullptr);
  if (!piece) return;
  equipItemView->m_container = EquipmentContainerType::Ill;
  equipItemView->SetEquipModel(piece);
}

void IllustratedEquipItem::Bind(Fields& field) {
  field("equipTypeText", equipTypeText);
  field("unLock", unLock);
  field("iconContent", iconContent);
  field("illustratedIcons", illustratedIcons);
}

void IllustratedEquipItem::SetIllustrated(const DREquipType& type, const std::vector<int>& ids,
                                          const CollectionBook& book) {
  // The type lists how many entries it has; rows beyond the table's are not made up.
  const size_t listed = type.EquipCount.empty() ? 0 : static_cast<size_t>(std::max(0, type.EquipCount.back()));
  equipTypeText->SetText(Translate(fmt::format("EquipType{}", type.Id())));
  // With a listed count of 8 and 10 ids, the first 8 ids get an entry; with 12 listed and 10 ids,
  // all 10 do. Entries are appended, so a second call would add to those already there.
  for (size_t i = 0; i < std::min(listed, ids.size()); ++i) {
    IllustratedIcon& icon = CloneShown(*illustratedIcons, *iconContent);
    icon.SetId(ids[i]);
    illustratedIconList.emplace_back(&icon);
  }
  RefreshData(book);
}

void IllustratedEquipItem::RefreshData(const CollectionBook& book) {
  count = 0;
  for (const Handle<IllustratedIcon>& icon : illustratedIconList) {
    const EquipRef piece = book.Find(icon->IconId());
    icon->SetEquopModel(piece);
    if (piece) ++count;
  }
  unLock->SetText(Translate("UI/IllustratedLockTittle", count, illustratedIconList.size()));
}

}  // namespace Lumenfall
