#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace Lumenfall {

// The key's text in the running game's language. A missing key is logged as an error and stands for itself.
std::string Translate(std::string_view key);

// Puts the values in place of "{0}", "{1}" and so on. Any other braces stay as they are.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values);

template <class First, class... Rest>
std::string Translate(std::string_view key, const First& first, const Rest&... rest) {
  return FillPlaceholders(Translate(key), {fmt::format("{}", first), fmt::format("{}", rest)...});
}

}  // namespace Lumenfall
