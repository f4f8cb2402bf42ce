/*
 * Turns the equipment tables into rolled pieces, rerolled values and strength scores. For gathers
 * the rows for one piece and level and hands out an object only if FindGap finds them complete, so
 * the other methods use the rows without checking them again. Roll fills a new piece, while
 * Reforge keeps the attributes a piece has and draws new values for them. Both take their ranges
 * from the MainAttribute row of the level, scaled by type and quality. Strength sums up a finished
 * piece and changes nothing.
 */
#include "state/equipment/EquipRules.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "state/Common.h"
#include "state/equipment/EquipmentComponent.h"

namespace Lumenfall {
namespace {

constexpr int kPercent = 100;
constexpr int kNameCount = EquipConstant::RandomProperties.size();
// Fixed attributes count this much more for every ten levels.
constexpr float kFixedAttributeGrowth = 1.15f;

// Ties an attribute name to its column in DRMainAttribute and to the strength that one point of it
// is worth.
struct RolledAttribute {
  std::string_view name;
  std::vector<int> DRMainAttribute::*range;
  double strength;
};

// Serves both as the list of names that can be rolled, through RangeOf, and as the weights for
// Strength. A name missing here, such as "Def", has no range and adds nothing to the score.
constexpr std::array<RolledAttribute, 8> STRENGTH{{
    {"Physics", &DRMainAttribute::Physics, 2},
    {"Fire", &DRMainAttribute::Fire, 2},
    {"Ice", &DRMainAttribute::Ice, 2},
    {"Poison", &DRMainAttribute::Poison, 2},
    {"Hp", &DRMainAttribute::Hp, 0.2},
    {"Mp", &DRMainAttribute::Mp, 0.3},
    {"HpRecover", &DRMainAttribute::HpRecover, 2},
    {"MpRecover", &DRMainAttribute::MpRecover, 3},
}};

// Draws a fraction and then cuts it off, so from 10.5 to 20.9 a result of 20 is possible.
float RollWholeValue(float from, float to) { return std::trunc(Random::Range(from, to)); }

float RerollValue(float from, float to) { return static_cast<float>(Random::Range(Truncate(from), Truncate(to))); }

}  // namespace

std::optional<EquipRules> EquipRules::For(int cfgId, int level) {
  EquipRules rules;
  rules.m_row = Tables().GetEquipmentDataRowById(cfgId);
  rules.m_ranges = FindRow<DRMainAttribute>(level);
  // Quality and type are reached through the equipment row. Without it they stay unset, and
  // FindGap reports the missing row first.
  if (rules.m_row) {
    rules.m_quality = Tables().GetEquipQualityDataRow(rules.m_row->Quality);
    rules.m_type = Tables().GetEquipTypeById(rules.m_row->Location);
  }
  const std::string gap = rules.FindGap();
  if (gap.empty()) return rules;
  Log::Error("Equipment {} at level {}: {}", cfgId, level, gap);
  return std::nullopt;
}

// Empty when nothing is missing. The order counts: each check relies on the ones before it, as
// Odds reads the quality row and HasRange the range row.
std::string EquipRules::FindGap() const {
  if (!m_row) return "no Equipment row";
  if (!m_quality) return fmt::format("no EquipQuality row {}", m_row->Quality);
  if (!m_type) return fmt::format("no EquipType row {}", m_row->Location);
  if (!m_ranges) return "no MainAttribute row";
  if (m_row->MainAttribute.empty()) return "no main attribute to draw from";

  std::vector<std::string_view> drawable(m_row->MainAttribute.begin(), m_row->MainAttribute.end());
  int mostProperties = 0;
  for (const PropertyOdds& odds : Odds()) mostProperties = std::max(mostProperties, odds.count);
  // Each property takes a different name, so more than there are names could not be drawn.
  if (mostProperties > kNameCount) return fmt::format("MainAttributeNum asks for {} properties", mostProperties);
  // The common names need ranges only if some entry of the odds grants random properties.
  if (mostProperties > 0) {
    drawable.insert(drawable.end(), EquipConstant::RandomProperties.begin(), EquipConstant::RandomProperties.end());
  }
  for (std::string_view name : drawable) {
    if (!HasRange(name)) return fmt::format("MainAttribute has no range for '{}'", name);
  }
  return {};
}

const std::vector<int>* EquipRules::RangeOf(const DRMainAttribute& ranges, std::string_view name) {
  const auto found = std::ranges::find(STRENGTH, name, &RolledAttribute::name);
  return found == STRENGTH.end() ? nullptr : &(ranges.*found->range);
}

bool EquipRules::HasRange(std::string_view name) const {
  const std::vector<int>* range = RangeOf(*m_ranges, name);
  return range && range->size() >= 2;
}

// Looks up the range unchecked, so HasRange must hold for the name. For has made sure of it for
// all names that Roll can draw.
EquipRules::Bounds EquipRules::BoundsOf(std::string_view name) const {
  const std::vector<int>& range = *RangeOf(*m_ranges, name);
  return {static_cast<float>(range[0]), static_cast<float>(range[1])};
}

// The list holds groups of three: number of properties, weight and ratio in percent. 2, 30, 80
// means two properties with weight 30 and values at 0.8 of the range. An incomplete group at the
// end is ignored.
std::vector<EquipRules::PropertyOdds> EquipRules::Odds() const {
  const std::vector<float>& triples = m_quality->MainAttributeNum;
  std::vector<PropertyOdds> odds;
  for (size_t i = 0; i + 2 < triples.size(); i += 3) {
    odds.push_back({Truncate(triples[i]), triples[i + 1], triples[i + 2] / kPercent});
  }
  return odds;
}

// If several entries have the same count, the first one decides; without a match the ratio is 0.
float EquipRules::RatioFor(size_t randomPropertyCount) const {
  for (const PropertyOdds& odds : Odds()) {
    if (odds.count == static_cast<int>(randomPropertyCount)) return odds.ratio;
  }
  return 0;
}

// Leaves Id, CurStar and strength as they were, so these are up to the caller.
void EquipRules::Roll(EquipModel& piece, bool withStars) const {
  piece.CfgId = m_row->Id();
  piece.Level = m_ranges->Id();
  piece.MainProperty = RollMainProperty();
  piece.RandomProperty = RollRandomProperties();
  piece.MaxStar = withStars ? RollMaxStar() : 0;
}

EquipProperty EquipRules::RollMainProperty() const {
  const std::string& name = m_row->MainAttribute[Random::Range(0, static_cast<int>(m_row->MainAttribute.size()))];
  const auto [min, max] = BoundsOf(name);
  const float k = m_type->MainAttribute;
  const float q = m_quality->QualityAttributeRate;
  // Both bounds are scaled before the draw: a range of 10 to 20 with k = 2 and q = 1.5 gives
  // values between 30 and 60.
  return {name, RollWholeValue(k * min * q, k * max * q)};
}

// Walks through the weights with a roll from 0 to 99. With weights 50 and 30, a roll of 60 passes
// the first, leaves 10 and takes the second. If the weights add up to less than 100, a roll beyond
// them ends in the default odds.
EquipRules::PropertyOdds EquipRules::DrawOdds() const {
  auto roll = static_cast<float>(Random::Range(0, kPercent));
  for (const PropertyOdds& odds : Odds()) {
    if (roll < odds.weight) return odds;
    roll -= odds.weight;
  }
  return {};
}

std::vector<EquipProperty> EquipRules::RollRandomProperties() const {
  const PropertyOdds odds = DrawOdds();
  auto names = EquipConstant::RandomProperties;
  std::vector<EquipProperty> properties;
  // A partial shuffle from the back: the drawn name moves to the end of the open part, which then
  // shrinks by one, so no name comes twice. Two properties take the passes with left at 8 and 7.
  // FindGap has limited the count, so left never reaches 0.
  for (int left = kNameCount; left > kNameCount - odds.count; --left) {
    std::swap(names[Random::Range(0, left)], names[left - 1]);
    const std::string_view name = names[left - 1];
    const auto [min, max] = BoundsOf(name);
    properties.push_back({std::string(name), RollWholeValue(odds.ratio * min, odds.ratio * max)});
    Log::Info("min: {}, max: {}, randomPropertyRatio: {}", min, max, odds.ratio);
  }
  return properties;
}

// The position in StarRatio is the number of stars. With 60, 30, 10 a roll of 75 leaves 15 after
// the first entry and gives 1 star; a roll beyond all entries gives 0.
int EquipRules::RollMaxStar() const {
  int64_t roll = Random::Range(0, kPercent);
  for (int stars = 0; const int chance : m_quality->StarRatio) {
    if (roll < chance) return stars;
    roll -= chance;
    ++stars;
  }
  return 0;
}

bool EquipRules::Reforge(EquipModel& piece) const {
  const auto hasRange = [this](const EquipProperty& property) { return HasRange(property.Type); };
  // The names come from the piece and not from the tables, so the check made by For does not cover
  // them. It runs before the first write, so a refused piece is unchanged.
  if (!hasRange(piece.MainProperty) || !std::ranges::all_of(piece.RandomProperty, hasRange)) {
    Log::Error("Piece {} has a property for which MainAttribute has no range", piece.Id);
    return false;
  }

  const Bounds main = BoundsOf(piece.MainProperty.Type);
  const float k = m_type->MainAttribute;
  const float q = m_quality->QualityAttributeRate;
  piece.MainProperty.Property = RerollValue(k * main.min * q, q * (k * main.max));

  // The piece does not record the ratio it was rolled with, so it is found again by the number of
  // its random properties.
  const float ratio = RatioFor(piece.RandomProperty.size());
  for (EquipProperty& property : piece.RandomProperty) {
    const auto [min, max] = BoundsOf(property.Type);
    property.Property = RerollValue(ratio * min, ratio * max);
  }
  return true;
}

int EquipRules::Strength(const EquipModel& piece) const {
  const float starFactor = std::pow(EquipmentComponent::STAR_RATIO, static_cast<float>(piece.CurStar));
  // Whole-number division makes the growth go in steps: levels 20 to 29 all count 1.15 squared.
  const float levelFactor = std::pow(kFixedAttributeGrowth, static_cast<float>(piece.Level / 10));
  const AttributeList& fixed = m_row->Attributes;

  double score = 0;
  for (const RolledAttribute& attribute : STRENGTH) {
    // Stars raise the rolled values only, while the fixed attributes below grow with level
    // instead.
    double sum = piece.MainProperty.Type == attribute.name ? starFactor * piece.MainProperty.Property : 0;
    for (const EquipProperty& property : piece.RandomProperty) {
      if (property.Type == attribute.name) sum += starFactor * property.Property;
    }
    // The fixed list alternates name and value. A name left without a value is skipped, and text
    // that is no number counts as 0.
    for (size_t i = 0; i + 1 < fixed.size(); i += 2) {
      if (fixed[i] == attribute.name) sum += ParseNumber<float>(fixed[i + 1]).value_or(0) * levelFactor;
    }
    score += attribute.strength * sum;
  }
  // The fraction is dropped only at the very end. A piece with just 100 Hp and no stars scores 100
  // * 0.2 = 20, and a QualityStrength of 1.5 with a rate of 1 makes that 30.
  return Truncate(score * m_quality->QualityStrength * m_ranges->SecondaryAttributeRate);
}

}  // namespace Lumenfall
