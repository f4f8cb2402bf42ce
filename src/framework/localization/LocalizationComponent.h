#pragma once

#include <map>
#include <string>
#include <string_view>

#include "framework/FrameworkComponent.h"
#include "framework/localization/Language.h"

namespace Lumenfall {

// The texts of one language, read when it is created from lines of `key<TAB>text`, where "<br>" breaks a line.
// Templates and Translate get their texts from it.
class LocalizationComponent : public FrameworkComponent {
 public:
  explicit LocalizationComponent(Language language) : m_language(language) {}

  Language CurrentLanguage() const { return m_language; }
  bool HasText(std::string_view key) const { return m_texts.contains(key); }
  std::string GetText(std::string_view key) const;

  void OnCreated() override;

 private:
  void Parse(const std::string& file, std::string_view content);

  Language m_language;
  std::map<std::string, std::string, std::less<>> m_texts;
};

// The running game's language: "English", "Chinese" or "Traditional".
std::string_view CurrentLanguageName();

}  // namespace Lumenfall
