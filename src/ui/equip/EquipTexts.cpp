/*
 * Turns an equipment piece into display text by way of its table row. RowOf finds that row by the
 * piece's CfgId, and the name, quality and type texts are built from it through Translate.
 */
#include "ui/equip/EquipTexts.h"

#include <cmath>

#include "framework/localization/Translate.h"
#include "state/Common.h"
#include "state/equipment/EquipmentComponent.h"

namespace Lumenfall {

const DREquipment& EquipTexts::RowOf(const EquipModel& piece) {
  const DREquipment* row = Tables().GetEquipmentDataRowById(piece.CfgId);
  if (!row) Settings().ThrowUnreadable(EquipModel::Key(piece.Id), fmt::format("there is no equipment {}", piece.CfgId));
  return *row;
}

std::string EquipTexts::Colored(std::string_view color, std::string_view text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::string EquipTexts::ColoredName(const EquipModel& piece) {
  const DREquipment& row = RowOf(piece);
  // Qualities count from 1 and the list from 0, so quality 1 takes the colour of entry 0.
  return Colored(Tables().EquipQuality.At(row.Quality - 1).Color, Translate(row.Name));
}

std::string EquipTexts::QualityAndType(const EquipModel& piece) {
  const DREquipment& row = RowOf(piece);
  // The row's numbers complete the keys: quality 3 looks up "Character/quality3".
  return Translate(fmt::format("Character/quality{}", row.Quality)) +
         Translate(fmt::format("EquipType{}", row.Location));
}

std::string EquipTexts::AttributeName(std::string_view type) {
  const DRAttributes* row = GameEntry::Equip->GetAttributesByTypeName(type);
  return row ? row->Name : std::string(type);
}

// The ratio is applied once per star: 0 stars give 1, which leaves a value unchanged, and 2 stars
// give the ratio squared.
float EquipTexts::StarFactor(int stars) { return std::pow(EquipmentComponent::STAR_RATIO, static_cast<float>(stars)); }

}  // namespace Lumenfall
