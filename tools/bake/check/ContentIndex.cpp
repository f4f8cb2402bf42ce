/*
 * Answers the checks' lookups over the parsed content. The constructor indexes tables by name and
 * gathers the condition model ids; Keys collects a column's numbers on first request and keeps
 * them, and Refer reports a value that neither source holds. The index points into the content,
 * which must outlive it.
 */
#include "bake/check/ContentIndex.h"

#include <fmt/core.h>

#include "data/rows/BattleRows.h"
#include "engine/core/Strings.h"

namespace Lumenfall {

ContentIndex::ContentIndex(const Content& content, Problems& problems) : m_content(content), m_problems(problems) {
  for (const SourceTable& table : content.tables.sound) m_tables.emplace(table.name, &table);
  for (const auto& [row, place] : Rows<DRBattleChance>("BattleChance")) {
    if (row.Param.size() >= 2) m_conditionModels.insert(row.Id());
  }
  for (const auto& [row, place] : Rows<DRBattleAttributes>("BattleAttributes")) {
    if (row.Effect.size() >= 2) m_conditionModels.insert(row.Id());
  }
}

const SourceTable* ContentIndex::Table(std::string_view name) const {
  const auto found = m_tables.find(name);
  return found == m_tables.end() ? nullptr : found->second;
}

const std::set<int>& ContentIndex::Keys(std::string_view table, std::string_view column) const {
  const std::string name = fmt::format("{}.{}", table, column);
  if (const auto found = m_keys.find(name); found != m_keys.end()) return found->second;
  // The entry is made before the table is looked up, so a missing table leaves an empty set.
  // Adding further entries to the map does not invalidate the reference returned here.
  std::set<int>& keys = m_keys[name];
  if (const SourceTable* found = Table(table)) {
    for (const SourceRow& row : found->rows) {
      if (column == "Id") {
        keys.insert(row.record->Id());
        continue;
      }
      for (const std::string& value : row.Values(column)) {
        if (const auto number = ParseNumber<int>(value)) keys.insert(*number);
      }
    }
  }
  return keys;
}

void ContentIndex::Refer(const Place& place, std::string_view column, std::string_view target, int value,
                         std::string_view targetColumn) const {
  // This target is no table name, so it is answered from the set gathered in the constructor.
  if (target == kConditionModel) {
    if (!m_conditionModels.contains(value)) m_problems.Add(place, column, fmt::format("no condition model {}", value));
  } else if (!Keys(target, targetColumn).contains(value)) {
    // Value 7 sought in column TalentId of GiftSkill reads "no GiftSkill row with TalentId 7"; for
    // Id the middle part drops out.
    const std::string with = targetColumn == "Id" ? "" : fmt::format(" with {}", targetColumn);
    m_problems.Add(place, column, fmt::format("no {} row{} {}", target, with, value));
  }
}

bool ContentIndex::HasSprite(std::string_view atlas, std::string_view name) const {
  return m_content.pictures.sprites.contains(fmt::format("{}/{}", atlas, name));
}

bool ContentIndex::HasTexture(std::string_view folder, std::string_view name) const {
  return m_content.pictures.textures.contains(fmt::format("{}/{}", folder, name));
}

}  // namespace Lumenfall
