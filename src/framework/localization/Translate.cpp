/*
 * Looks up texts through the engine's Translate hook and fills in numbered placeholders.
 */
#include "framework/localization/Translate.h"

#include "engine/Engine.h"
#include "engine/core/Strings.h"

namespace Lumenfall {

std::string Translate(std::string_view key) { return Engine::Current().Translate(key); }

// Goes through the text once and never rereads what it inserts, so a value that contains "{1}" is
// kept as it is.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string> values) {
  std::string filled;
  while (!text.empty()) {
    const size_t close = text.front() == '{' ? text.find('}') : std::string_view::npos;
    const auto index = close == std::string_view::npos ? std::nullopt : ParseNumber<size_t>(text.substr(1, close - 1));
    if (index && *index < values.size()) {
      filled += values.begin()[*index];
      text.remove_prefix(close + 1);
    } else {
      // Only one character is copied, so a later brace gets its own try: in "{x{0}" the "{x" stays
      // and "{0}" is filled.
      filled += text.front();
      text.remove_prefix(1);
    }
  }
  return filled;
}

}  // namespace Lumenfall
