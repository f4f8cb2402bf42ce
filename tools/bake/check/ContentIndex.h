#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bake/Problems.h"
#include "bake/source/Content.h"

namespace Lumenfall {

// Stands for the models of both condition tables, which share one id space.
inline constexpr std::string_view kConditionModel = "condition model";

// The parsed content as the checks ask for it: tables by name, typed rows, and the ids and keys that rows may name.
class ContentIndex {
 public:
  ContentIndex(const Content& content, Problems& problems);

  const SourceTable* Table(std::string_view name) const;

  template <class Row>
  struct Entry {
    const Row& row;
    const Place& place;
  };

  // Every row of a table, in file order; none when the table is missing.
  template <class Row>
  std::vector<Entry<Row>> Rows(std::string_view table) const {
    std::vector<Entry<Row>> rows;
    if (const SourceTable* found = Table(table)) {
      for (const SourceRow& row : found->rows) rows.push_back({static_cast<const Row&>(*row.record), row.place});
    }
    return rows;
  }

  // The values that a column holds over the rows of a table: "Id", or the leaves of any other column.
  const std::set<int>& Keys(std::string_view table, std::string_view column = "Id") const;

  // Reports `value` unless `target` has a row whose `targetColumn` holds it.
  void Refer(const Place& place, std::string_view column, std::string_view target, int value,
             std::string_view targetColumn = "Id") const;

  bool HasText(std::string_view key) const { return m_content.texts.contains(key); }
  bool HasSprite(std::string_view atlas, std::string_view name) const;
  bool HasTexture(std::string_view folder, std::string_view name) const;
  bool HasFile(std::string_view path) const { return m_content.files.contains(path); }

  const Content& content() const { return m_content; }
  Problems& problems() const { return m_problems; }

 private:
  const Content& m_content;
  Problems& m_problems;
  std::map<std::string, const SourceTable*, std::less<>> m_tables;
  // The ids of the condition models that the fight builds: rows of both condition tables with a pair or more.
  std::set<int> m_conditionModels;
  mutable std::map<std::string, std::set<int>, std::less<>> m_keys;
};

}  // namespace Lumenfall
