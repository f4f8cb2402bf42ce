/*
 * Keeps a table of texts by key and converts them on each access. Setters spell their value as
 * text and pass it to Change, which raises the key's revision and queues the entry for saving.
 * Getters look the text up and parse it; one that does not parse goes to the save file's Abandon.
 */
#include "framework/save/KeyValueStore.h"

#include <fmt/format.h>

#include "framework/save/SaveFile.h"

namespace Lumenfall {

const std::string* KeyValueStore::Text(std::string_view key) const {
  const auto found = m_entries.find(key);
  // A removed key still has an entry, but one without text, and so counts as missing.
  return found != m_entries.end() && found->second.text ? &*found->second.text : nullptr;
}

std::vector<std::string> KeyValueStore::Keys() const {
  std::vector<std::string> keys;
  for (const auto& [key, entry] : m_entries) {
    if (entry.text) keys.push_back(key);
  }
  return keys;
}

std::uint64_t KeyValueStore::Revision(std::string_view key) const {
  const auto found = m_entries.find(key);
  return found == m_entries.end() ? 0 : found->second.revision;
}

template <class Number>
Number KeyValueStore::GetNumber(std::string_view key, Number fallback) const {
  const std::string* text = Text(key);
  if (!text) return fallback;
  const auto number = ParseNumber<Number>(*text);
  if (!number) ThrowUnreadable(key, std::is_integral_v<Number> ? "expected a whole number" : "expected a number");
  return *number;
}

bool KeyValueStore::GetBool(std::string_view key, bool fallback) const { return GetInt(key, fallback ? 1 : 0) != 0; }

int KeyValueStore::GetInt(std::string_view key, int fallback) const { return GetNumber(key, fallback); }

float KeyValueStore::GetFloat(std::string_view key, float fallback) const { return GetNumber(key, fallback); }

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const std::string* text = Text(key);
  return text ? *text : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) { Change(key, fmt::to_string(value)); }

void KeyValueStore::SetFloat(std::string_view key, float value) { Change(key, fmt::to_string(value)); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) { Change(key, value); }

void KeyValueStore::SetJson(std::string_view key, std::string_view json) {
  // An empty value is written as a bare null. The string "null" comes with its quotes and is not
  // mistaken for it.
  Change(key, json == "null" ? std::nullopt : std::optional(json));
}

void KeyValueStore::Remove(std::string_view key) { Change(key, std::nullopt); }

void KeyValueStore::Change(std::string_view key, std::optional<std::string_view> text) {
  auto found = m_entries.find(key);
  if (found == m_entries.end()) {
    // Removing an unknown key leaves no entry behind, so its revision stays 0.
    if (!text) return;
    found = m_entries.emplace(key, Entry{}).first;
  }
  Entry& entry = found->second;
  // Setting the same text again neither raises the revision nor causes a save.
  if (entry.text == text) return;
  entry.text = text;
  ++entry.revision;
  // Queued once however often it changes: setting a new key to 1, 2 and 3 gives revision 3 and one
  // pointer. The pointers survive a rehash, but erasing an entry would leave its pointer dangling.
  if (!entry.unsaved) m_unsaved.push_back(&*found);
  entry.unsaved = true;
}

void KeyValueStore::ThrowUnreadable(std::string_view key, std::string_view reason) const {
  // Abandon must not return, since GetNumber goes on to use the number that it failed to parse.
  m_file->Abandon(fmt::format("the value of '{}' is unreadable ({})", key, reason));
}

}  // namespace Lumenfall
