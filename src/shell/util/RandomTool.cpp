/*
 * Makes weighted random choices by turning weights into stretches of a number line and finding the
 * stretch that a random point hits. GetRandomValue does this in whole numbers straight from a
 * parsed table cell. The index functions pass the work on: int weights become floats, float
 * weights become running sums, and GetRandomIndexByInterval draws the point.
 */
#include "shell/util/RandomTool.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>
#include <numeric>

#include "engine/core/Random.h"
#include "framework/data/DataRowBase.h"
#include "framework/data/TextCells.h"

namespace Lumenfall::RandomTool {
namespace {

struct WeightedValue {
  int value;
  int weight;
};

WeightedValue ReadPair(const BraceList& pair) {
  if (pair.items.size() < 2) throw DataError(fmt::format("'{}' is not a value and its weight", pair.ToString()));
  return {ParseInt(pair.items[0].text), ParseInt(pair.items[1].text)};
}

}  // namespace

std::optional<int> GetRandomValue(const BraceList& data) {
  if (data.items.empty()) return std::nullopt;
  std::vector<WeightedValue> pairs;
  int64_t total = 0;
  for (const BraceList& item : data.items) total += pairs.emplace_back(ReadPair(item)).weight;

  // For {{1,50},{2,30}} the total is 80: a draw of 0 to 49 gives 1 and a draw of 50 to 79 gives 2.
  const auto drawn = static_cast<int64_t>(std::floor(Random::Value() * static_cast<float>(total)));
  int64_t sum = 0;
  for (const auto& [value, weight] : pairs) {
    sum += weight;
    if (sum > drawn) return value;
  }
  // Reached when no running sum exceeds the draw, as when every weight is 0; the last value then
  // stands in.
  return pairs.back().value;
}

std::optional<int> GetRandomIndexByProbability(const std::vector<int>& randoms) {
  return GetRandomIndexByProbability(std::vector<float>(randoms.begin(), randoms.end()));
}

std::optional<int> GetRandomIndexByProbability(const std::vector<float>& randoms) {
  std::vector<float> ends(randoms.size());
  std::partial_sum(randoms.begin(), randoms.end(), ends.begin());
  return GetRandomIndexByInterval(ends);
}

std::optional<int> GetRandomIndexByInterval(const std::vector<float>& randoms) {
  if (randoms.empty()) return std::nullopt;
  const float drawn = Random::Range(0.0f, randoms.back());
  RandomRangeData<float> section;
  for (size_t i = 0; i < randoms.size(); ++i) {
    section = {section.EndValue, randoms[i]};
    // Neighbouring sections share a bound, and the lower index wins there: with ends 70 and 100, a
    // draw of exactly 70 gives 0.
    if (section.StartValue <= drawn && drawn <= section.EndValue) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace Lumenfall::RandomTool
