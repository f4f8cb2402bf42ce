/*
 * Loads the text file of the chosen language on creation and answers lookups by key. OnCreated
 * also installs the engine's Translate hook, through which templates and the free function
 * Translate reach GetText. Problems in the file are logged and do not stop the game, so a lookup
 * must cope with a missing key.
 */
#include "framework/localization/LocalizationComponent.h"

#include "engine/Engine.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/templates/AssetLibrary.h"

namespace Lumenfall {
namespace {

std::string WithLineBreaks(std::string_view written) {
  constexpr std::string_view kBreak = "<br>";
  std::string text(written);
  // The search resumes at the new line break, which cannot start another match, so neighbouring
  // marks are both replaced.
  for (size_t at = text.find(kBreak); at != std::string::npos; at = text.find(kBreak, at)) {
    text.replace(at, kBreak.size(), "\n");
  }
  return text;
}

}  // namespace

void LocalizationComponent::OnCreated() {
  Engine& engine = Engine::Current();
  const std::string file =
      engine.Assets().FileOf(fmt::format("Assets/Project/Localization/{}.txt", LanguageName(m_language)));
  if (const auto content = ReadFile(file)) {
    Parse(file, *content);
  } else {
    Log::Error("{}: cannot be read", file);
  }
  // Installed even when the file could not be read; each key then stands for itself.
  engine.Translate = [self = Handle(this)](std::string_view key) { return self->GetText(key); };
}

void LocalizationComponent::Parse(const std::string& file, std::string_view content) {
  int number = 0;
  for (std::string_view line : Split(content, '\n')) {
    // Counted ahead of the checks, so that lines skipped below still have a number.
    ++number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty()) continue;
    const size_t tab = line.find('\t');
    if (tab == std::string_view::npos) {
      // Only the first tab separates; later ones belong to the text. For a repeated key emplace
      // keeps the first text, and the second is just logged.
      Log::Error("{}:{}: expected a key, a tab and a text", file, number);
    } else if (!m_texts.emplace(line.substr(0, tab), WithLineBreaks(line.substr(tab + 1))).second) {
      Log::Error("{}:{}: a second text for '{}'", file, number, line.substr(0, tab));
    }
  }
}

std::string LocalizationComponent::GetText(std::string_view key) const {
  if (const auto found = m_texts.find(key); found != m_texts.end()) return found->second;
  Log::Error("There is no {} text for '{}'.", LanguageName(m_language), key);
  return std::string(key);
}

// The view refers to a constant name, so it stays valid after the call.
std::string_view CurrentLanguageName() {
  return LanguageName(FrameworkComponent::Require<LocalizationComponent>().CurrentLanguage());
}

}  // namespace Lumenfall
