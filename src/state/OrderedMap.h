#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Lumenfall {

// A small map that keeps its entries in the order added, which is also the order in which they are stored.
// Adding an entry may move the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;

  // Null when the key is missing.
  const Value* Find(const Key& key) const {
    const auto found = std::ranges::find(m_entries, key, &Entry::first);
    return found == m_entries.end() ? nullptr : &found->second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

  Value& operator[](const Key& key) {
    Value* found = Find(key);
    return found ? *found : m_entries.emplace_back(key, Value{}).second;
  }

  bool contains(const Key& key) const { return Find(key) != nullptr; }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  void clear() { m_entries.clear(); }

  auto begin() { return m_entries.begin(); }
  auto end() { return m_entries.end(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }

 private:
  using Entry = std::pair<Key, Value>;

  std::vector<Entry> m_entries;
};

}  // namespace Lumenfall
