/*
 * Builds each problem's line in one place: the overload with a column puts it before the message
 * and calls the other, which omits line numbers below 1.
 */
#include "bake/Problems.h"

#include <fmt/core.h>

namespace Lumenfall {

void Problems::Add(const Place& place, std::string_view message) {
  const std::string line = place.line > 0 ? fmt::format(":{}", place.line) : "";
  m_lines.push_back(fmt::format("{}/{}{}: {}", m_contentFolder, place.file, line, message));
}

void Problems::Add(const Place& place, std::string_view column, std::string_view message) {
  Add(place, fmt::format("{}: {}", column, message));
}

}  // namespace Lumenfall
