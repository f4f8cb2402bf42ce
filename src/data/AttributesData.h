#pragma once

#include <functional>
#include <map>
#include <string>

namespace Lumenfall {

// The attribute totals that talents and training give a hero.
struct AttributesData {
  AttributesData();

  // Sets the entry of DataDict and, for the eight names that have one, the field.
  void Set(const std::string& name, int value);
  // Adds the eight attributes that have a field; other entries of DataDict are left alone.
  void Add(const AttributesData& data);

  std::map<std::string, int, std::less<>> DataDict;
  int Hp = 0;
  int HpRecover = 0;
  int Mp = 0;
  int MpRecover = 0;
  int Physics = 0;
  int Fire = 0;
  int Ice = 0;
  int Poison = 0;
};

}  // namespace Lumenfall
