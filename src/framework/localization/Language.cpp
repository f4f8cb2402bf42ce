/*
 * Maps languages to their names and back, and picks one from a locale name or the environment.
 */
#include "framework/localization/Language.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Lumenfall {
namespace {

// In the order of the Language enum, whose values serve as indexes here.
constexpr std::array<std::string_view, 3> kNames = {"English", "Chinese", "Traditional"};

}  // namespace

std::string_view LanguageName(Language language) { return kNames.at(static_cast<size_t>(language)); }

// The name must match exactly, letter case included.
std::optional<Language> LanguageNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Language>(found - kNames.begin());
}

Language LanguageOfLocale(std::string_view locale) {
  if (locale.substr(0, locale.find_first_of("_-.@")) != "zh") return Language::English;
  const auto has = [locale](std::string_view part) { return locale.find(part) != std::string_view::npos; };
  // A script outranks a region: "zh-Hans-HK" gives Chinese, while "zh_HK" gives Traditional. With
  // neither, as in "zh", the result is Chinese.
  const bool traditional = has("Hant") || (!has("Hans") && (has("TW") || has("HK") || has("MO")));
  return traditional ? Language::Traditional : Language::Chinese;
}

Language SystemLanguage() {
  // The POSIX order of precedence. An empty variable counts as unset, and the first that is filled
  // decides, even if it leads to English.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageOfLocale(locale);
  }
  return Language::English;
}

}  // namespace Lumenfall
