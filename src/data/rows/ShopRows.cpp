/*
 * Binds the columns of the shop's records to their fields for the visitor. The test twins in the
 * header add nothing of their own and inherit these overrides, so a column changed here changes
 * for them as well.
 */
#include "data/rows/ShopRows.h"

namespace Lumenfall {

void DRShopBox::Columns(const ColumnVisitor& column) {
  column("FirstTime", &FirstTime);
  column("Time", &Time);
  column("PartRule", &PartRule);
  column("Quality", &Quality);
}

void DRShopBoxQuality::Columns(const ColumnVisitor& column) {
  column("QualityName", &QualityName);
  column("IconUrl", &IconUrl);
  column("SuitIconUrl", &SuitIconUrl);
  column("BoxIconUrl", &BoxIconUrl);
  column("PriceRatio", &PriceRatio);
  column("QualityWeight", &QualityWeight);
}

void DRShopGroup::Columns(const ColumnVisitor& column) {
  column("QualityRule", &QualityRule);
  column("PartRule", &PartRule);
  column("LevelRule", &LevelRule);
  column("PriceType", &PriceType);
  column("BoxPrice", &BoxPrice);
}

void DRShopPage::Columns(const ColumnVisitor& column) {
  column("Desc", &Desc);
  column("Name", &Name);
  column("HeroMaxLevel", &HeroMaxLevel);
  // Index 0 leads to the gold group and index 1 to the diamond group.
  column("Pi", &Pi);
}

}  // namespace Lumenfall
