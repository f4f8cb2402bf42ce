#include "framework/data/TextCells.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/data/DataRowBase.h"

namespace Lumenfall {
namespace {

template <class Number>
Number ParseNumber(std::string_view text, std::string_view kind) {
  std::string_view digits = TrimText(text);
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
  Number value{};
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) {
    throw DataError(fmt::format("'{}' is not {}", text, kind));
  }
  return value;
}

bool EqualsInAnyCase(std::string_view text, std::string_view lowerCase) {
  return std::ranges::equal(text, lowerCase, [](char a, char b) { return a == b || a == b - 'a' + 'A'; });
}

}  // namespace

std::vector<std::string_view> SplitText(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view TrimText(std::string_view text, std::string_view characters) {
  text.remove_prefix(std::min(text.find_first_not_of(characters), text.size()));
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

int ParseInt(std::string_view text) { return ParseNumber<int>(text, "an integer"); }

float ParseFloat(std::string_view text) { return ParseNumber<float>(text, "a number"); }

double ParseDouble(std::string_view text) { return ParseNumber<double>(text, "a number"); }

bool ParseBool(std::string_view text) {
  if (EqualsInAnyCase(TrimText(text), "true")) return true;
  if (EqualsInAnyCase(TrimText(text), "false")) return false;
  throw DataError(fmt::format("'{}' is neither True nor False", text));
}

}  // namespace Lumenfall
