/*
 * Binds the columns of the equipment, suit, furnace and collection records to their fields. Each
 * override passes the visitor pairs of column name and member address, and the lists packed into a
 * column are bound whole. Several tables use the row id as a key, such as the quality or the level
 * of a piece; it is not among the columns, so the lists below do not show it.
 */
#include "data/rows/EquipmentRows.h"

namespace Lumenfall {

void DREquipment::Columns(const ColumnVisitor& column) {
  column("Attributes", &Attributes);
  column("Name", &Name);
  column("NameText", &NameText);
  column("Description", &Description);
  column("DescriptionText", &DescriptionText);
  // Both Type and Location refer to DREquipType. Type decides only where the collection book lists
  // the piece, so the two are not interchangeable.
  column("Type", &Type);
  column("MinShowLevel", &MinShowLevel);
  column("UI", &UI);
  column("Quality", &Quality);
  column("Location", &Location);
  column("Suit", &Suit);
  // Attribute names, unlike the column of the same name in DREquipType, which is a single float.
  column("MainAttribute", &MainAttribute);
  column("Skill", &Skill);
}

void DREquipPart::Columns(const ColumnVisitor& column) {
  column("Desc", &Desc);
  column("Name", &Name);
  column("IconUrl", &IconUrl);
  column("ItemBgUrl", &ItemBgUrl);
}

void DREquipType::Columns(const ColumnVisitor& column) {
  column("Desc", &Desc);
  column("Name", &Name);
  column("Part", &Part);
  column("MainAttribute", &MainAttribute);
  column("EquipCount", &EquipCount);
}

void DREquipQuality::Columns(const ColumnVisitor& column) {
  column("Name", &Name);
  column("IconUrl", &IconUrl);
  column("SuitIconUrl", &SuitIconUrl);
  column("IconBackUrl", &IconBackUrl);
  column("QualityAttributeRate", &QualityAttributeRate);
  // A flat list in steps of three: six numbers make two triples, the second of which starts at
  // index 3.
  column("MainAttributeNum", &MainAttributeNum);
  column("SoundKey", &SoundKey);
  column("LightUrl", &LightUrl);
  column("BackUrl", &BackUrl);
  column("WordUrl", &WordUrl);
  column("BgBoxUrl", &BgBoxUrl);
  column("StarUrl", &StarUrl);
  column("Color", &Color);
  column("OutColor", &OutColor);
  column("Durable", &Durable);
  column("StarMaxLevel", &StarMaxLevel);
  column("StarRatio", &StarRatio);
  column("QualityStrength", &QualityStrength);
  // Bound as raw text, so whoever reads it has to split it. For example, "2_70/3_30" gives quality
  // 2 the weight 70 and quality 3 the weight 30.
  column("TransformQualityRate", &TransformQualityRate);
}

void DRMainAttribute::Columns(const ColumnVisitor& column) {
  // Each of the eight lists holds the minimum at index 0 and the maximum at index 1, for pieces of
  // the level given by the row id.
  column("Physics", &Physics);
  column("Fire", &Fire);
  column("Ice", &Ice);
  column("Poison", &Poison);
  column("Hp", &Hp);
  column("Mp", &Mp);
  column("HpRecover", &HpRecover);
  column("MpRecover", &MpRecover);
  column("SecondaryAttributeRate", &SecondaryAttributeRate);
}

void DRAttributes::Columns(const ColumnVisitor& column) {
  column("Name", &Name);
  column("Key", &Key);
  column("Show", &Show);
  column("Equipment", &Equipment);
  column("Character", &Character);
  column("Desc", &Desc);
}

void DRSuit::Columns(const ColumnVisitor& column) {
  column("SuitName", &SuitName);
  column("Color", &Color);
  column("OutColor", &OutColor);
  // Pairs in one flat list, so the abilities stand at the odd indexes; SuitPart below is a plain
  // list of pieces.
  column("SuitEffect", &SuitEffect);
  column("SuitPart", &SuitPart);
}

void DRFurnaceLevel::Columns(const ColumnVisitor& column) {
  column("ForgingCost", &ForgingCost);
  column("RecastCost", &RecastCost);
  column("TransformCost", &TransformCost);
  column("Split", &Split);
}

void DRFurnaceQuality::Columns(const ColumnVisitor& column) {
  column("ForgingCostRate", &ForgingCostRate);
  column("RecastCostRate", &RecastCostRate);
  // Multiplies the TransformCost of the piece's level: a cost of 10 with a factor of 1.5 comes to
  // 15 diamonds.
  column("TransformCostRate", &TransformCostRate);
  column("SplitRate", &SplitRate);
}

void DRCarteReward::Columns(const ColumnVisitor& column) {
  column("Count", &Count);
  column("MaxProgress", &MaxProgress);
  column("GemNum", &GemNum);
}

}  // namespace Lumenfall
