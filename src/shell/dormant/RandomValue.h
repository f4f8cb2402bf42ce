#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/util/RandomTool.h"

namespace Lumenfall {

// Sections of [0, 1] whose lengths are probabilities. Nothing in the game draws from it; the shop and the furnace use
// RandomTool.
class RandomValue {
 public:
  // One value p: the sections [0, p] and [p, 1]. Several: consecutive sections of those lengths from 0.
  explicit RandomValue(const std::vector<float>& values);

  // The first section holding a uniform draw from 0 to the last border.
  std::optional<int> GetSectionRandomIndex() const;

  // 0 and every section's end.
  std::vector<float> ValueList;
  std::vector<RandomRangeData<float>> Data;
};

namespace RandomNumberBase {

// Exchange neighbours in place; the same array comes back.
std::vector<float>& SeqencFromSmallToBig(std::vector<float>& values);
std::vector<float>& SeqencFromBigToSmall(std::vector<float>& values);
// A missing list is logged, and so is an empty one.
void SortListFromSmallToBig(std::vector<float>* values);
void SortListFromBigToSmart(std::vector<float>* values);
int CompareFromSmallToBig(float a, float b);
int CompareFromBigToSmall(float a, float b);

// Nothing unless every entry is above 0 and they add up to exactly 1.
std::optional<int> GetRandomFromList(std::vector<float> values);
// The same draw, and keeps the calculator under a name not yet taken.
std::optional<int> RegisterRandomValueCalculator(const std::string& name, std::vector<float> values);

inline std::map<std::string, RandomValue> RandomDict;

}  // namespace RandomNumberBase
}  // namespace Lumenfall
