#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "state/OrderedMap.h"

namespace Lumenfall {

struct CharacterEquipData {
  int Part = 0;  // The number of an EquipType.
  int64_t EquipId = 0;

  template <class Visitor>
  void Members(Visitor& member) {
    member("Part", Part);
    member("EquipId", EquipId);
  }
};

struct CharacterTalentData {
  int TalenTreeUsedPointCount = 0;
  OrderedMap<int, int> TalendSkill;  // The rank of each talent, in table order.

  template <class Visitor>
  void Members(Visitor& member) {
    member("TalenTreeUsedPointCount", TalenTreeUsedPointCount);
    member("TalendSkill", TalendSkill);
  }
};

// The step reached in each chapter entered.
using ChapterSteps = std::map<int, int>;

struct CharacterData {
  static constexpr std::string_view kKeyPrefix = "character_";
  static std::string Key(int id) { return std::string(kKeyPrefix) + std::to_string(id); }

  int HighestChapter() const { return chapterDic.empty() ? 1 : chapterDic.rbegin()->first; }
  int StepInHighestChapter() const { return chapterDic.empty() ? 0 : chapterDic.rbegin()->second; }
  // The entry of a body part (the number of an EquipType); null when the record has none.
  const CharacterEquipData* FindPart(int part) const {
    const auto found = std::ranges::find(equipList, part, &CharacterEquipData::Part);
    return found == equipList.end() ? nullptr : &*found;
  }

  int Id = 0;
  int level = 1;
  int exp = 0;
  int power = 0;  // A level-up can lift it above maxPower, until the next change.
  int maxPower = 0;
  int64_t useTime = 0;
  int state = 0;  // 1 while on an adventure.
  int adventureId = 0;
  std::vector<CharacterEquipData> equipList;
  std::nullptr_t trainData = nullptr;  // Training has a record of its own.
  CharacterTalentData talentData;
  ChapterSteps chapterDic;

  template <class Visitor>
  void Members(Visitor& member) {
    member("Id", Id);
    member("level", level);
    member("exp", exp);
    member("power", power);
    member("maxPower", maxPower);
    member("useTime", useTime);
    member("state", state);
    member("adventureId", adventureId);
    member("equipList", equipList);
    member("trainData", trainData);
    member("talentData", talentData);
    member("chapterDic", chapterDic);
  }
};

struct CharacterSystemData {
  static constexpr const char* kKey = "characterData";

  std::vector<int> characterList;  // In hire order.
  int selectedId = 0;

  template <class Visitor>
  void Members(Visitor& member) {
    member("characterList", characterList);
    member("selectedId", selectedId);
  }
};

struct ChapterData {
  int chapterId = 0;
  int Index = 0;
};

}  // namespace Lumenfall
