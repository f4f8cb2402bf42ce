#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace Lumenfall {

// Empty pieces are kept. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// The pieces between runs of white space.
std::vector<std::string_view> Words(std::string_view text);

// The whole text as a number, the same in every locale.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Takes one character off the front of UTF-8 text that is not empty. A malformed one reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace Lumenfall
