/*
 * Turns the text of table cells into numbers and flags, with a DataError that quotes the whole
 * cell when it does not fit.
 */
#include "framework/data/TextCells.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "framework/data/DataRowBase.h"

namespace Lumenfall {
namespace {

template <class Number>
Number ParseCell(std::string_view text, std::string_view kind) {
  std::string_view digits = TrimText(text);
  // A leading plus is dropped before parsing, but "+-5" keeps it, so that it does not turn into
  // -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  const auto value = ParseNumber<Number>(digits);
  // The finite check refuses infinities and NaN, which a float parser may accept as numbers.
  if (!value || !std::isfinite(*value)) throw DataError(fmt::format("'{}' is not {}", text, kind));
  return *value;
}

// `lowerCase` must hold only the letters a to z, since the shift to upper case is plain
// arithmetic. Texts of different lengths are never equal.
bool EqualsInAnyCase(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
}

}  // namespace

// For " 7 " the first cut leaves "7 " and the second "7". Text made up only of `characters` gives
// an empty view.
std::string_view TrimText(std::string_view text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

int ParseInt(std::string_view text) { return ParseCell<int>(text, "an integer"); }

float ParseFloat(std::string_view text) { return ParseCell<float>(text, "a number"); }

double ParseDouble(std::string_view text) { return ParseCell<double>(text, "a number"); }

bool ParseBool(std::string_view text) {
  if (EqualsInAnyCase(TrimText(text), "true")) return true;
  if (EqualsInAnyCase(TrimText(text), "false")) return false;
  throw DataError(fmt::format("'{}' is neither True nor False", text));
}

}  // namespace Lumenfall
