#pragma once

#include <optional>
#include <string_view>

namespace Lumenfall {

enum class Language { English, Chinese, Traditional };

std::string_view LanguageName(Language language);
std::optional<Language> LanguageNamed(std::string_view name);

// For a locale name such as "zh_TW.UTF-8"; English for all that are not Chinese.
Language LanguageOfLocale(std::string_view locale);
Language SystemLanguage();

}  // namespace Lumenfall
