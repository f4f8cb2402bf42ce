/*
 * Reads the tab-separated files under text/ into one map that spans them all, so a key must be
 * unique across files. A malformed row or a repeated key is reported and left out. A new row goes
 * into the map first and is then checked, so one with a missing translation or wrong placeholders
 * is reported but stays.
 */
#include "bake/source/Texts.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/Strings.h"
#include "framework/data/DataTable.h"

namespace Lumenfall {
namespace {

// Sorted and each once, because a language may order and repeat them as it needs.
std::string PlaceholdersOf(std::string_view text) {
  // '{1} of {0}, {1}' gives '{0}{1}'. The views point into the text, which outlives them here.
  std::set<std::string_view> placeholders;
  for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    placeholders.insert(text.substr(open, text.substr(open).find('}') + 1));
  }
  return placeholders.empty() ? "none" : fmt::to_string(fmt::join(placeholders, ""));
}

void CheckTranslations(std::string_view key, const SourceText& text, const Fonts& fonts, Problems& problems) {
  // English comes first and is the yardstick. If it is empty, 'none' is expected of the other
  // languages.
  const std::string expected = PlaceholdersOf(text.translations.front());
  for (std::size_t i = 0; i < kLanguages.size(); ++i) {
    const std::string& translation = text.translations[i];
    if (translation.empty()) {
      problems.Add(text.place, kLanguages[i], fmt::format("no translation of '{}'", key));
    } else if (const std::string found = PlaceholdersOf(translation); found != expected) {
      problems.Add(text.place, kLanguages[i],
                   fmt::format("the placeholders of '{}' are {}, but in English {}", key, found, expected));
    }
    fonts.CheckDrawable(translation, text.place, kLanguages[i], problems);
  }
}

}  // namespace

Texts ReadTexts(const SourceFiles& files, const Fonts& fonts, Problems& problems) {
  Texts texts;
  for (const SourceFile& file : FilesIn(files, "text/", ".txt")) {
    for (const TextLine& line : SplitDataLines(file.bytes)) {
      const auto cells = Split(line.text, '\t');
      const std::string_view key = cells.front();
      SourceText text{{file.path, line.number}, {}};
      // A short row leaves its last translations empty, which CheckTranslations reports; surplus
      // cells are not copied, and the size test below rejects the row.
      for (std::size_t i = 0; i < kLanguages.size() && i + 1 < cells.size(); ++i) text.translations[i] = cells[i + 1];

      if (key.empty() || cells.size() > kLanguages.size() + 1) {
        problems.Add(text.place, fmt::format("'{}' is not a key and three translations", line.text));
      } else if (const auto [first, isNew] = texts.emplace(key, text); !isNew) {
        const Place& other = first->second.place;
        problems.Add(text.place, "Key", fmt::format("'{}' is already at {}:{}", key, other.file, other.line));
      } else {
        CheckTranslations(key, text, fonts, problems);
      }
    }
  }
  return texts;
}

}  // namespace Lumenfall
