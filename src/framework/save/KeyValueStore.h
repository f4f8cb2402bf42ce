#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/save/Record.h"
#include "framework/save/SaveError.h"

namespace Lumenfall {

class SaveFile;

// One table of the save, held in memory as texts. A getter gives its fallback for a missing key. For a value that it
// cannot read it throws SaveError, and from then on nothing more is written to the file.
class KeyValueStore {
 public:
  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  bool HasSetting(std::string_view key) const { return Text(key) != nullptr; }
  void Remove(std::string_view key);
  // In no particular order.
  std::vector<std::string> Keys() const;
  // Grows whenever the key's value changes or is removed; 0 for a key that this run has never seen.
  std::uint64_t Revision(std::string_view key) const;

  bool GetBool(std::string_view key, bool fallback = false) const;
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // T is a record, or anything else that a record's member can be. Each call parses anew.
  template <class T>
  std::optional<T> GetObject(std::string_view key) const {
    const std::string* text = Text(key);
    try {
      return text ? Record::FromJson<std::optional<T>>(*text) : std::nullopt;
    } catch (const JsonError& error) {
      ThrowUnreadable(key, error.what());
    }
  }

  // A null pointer or an empty optional removes the key.
  template <class T>
  void SetObject(std::string_view key, const T& value) {
    SetJson(key, Record::ToJson(value));
  }

  // Also for a caller that finds a well-formed value impossible.
  [[noreturn]] void ThrowUnreadable(std::string_view key, std::string_view reason) const;

 protected:
  KeyValueStore() = default;
  ~KeyValueStore() = default;

 private:
  friend class SaveFile;

  struct Entry {
    std::optional<std::string> text;
    std::uint64_t revision = 0;
    bool unsaved = false;
  };
  struct Hash : std::hash<std::string_view> {
    using is_transparent = void;
  };
  using Entries = std::unordered_map<std::string, Entry, Hash, std::equal_to<>>;

  const std::string* Text(std::string_view key) const;
  template <class Number>
  Number GetNumber(std::string_view key, Number fallback) const;
  void SetJson(std::string_view key, std::string_view json);
  void Change(std::string_view key, std::optional<std::string_view> text);

  SaveFile* m_file = nullptr;
  // A removed key keeps its entry, and so its revision.
  Entries m_entries;
  std::vector<Entries::value_type*> m_unsaved;
};

}  // namespace Lumenfall
