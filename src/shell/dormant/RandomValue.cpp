/*
 * Draws an index at random, weighted by a list of probabilities, and sorts lists of floats. The
 * constructor adds the lengths up into borders, and a draw looks for the section its number falls
 * in. The list functions first check that the entries form a whole, then sort a copy and draw from
 * that.
 */
#include "shell/dormant/RandomValue.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Lumenfall {

RandomValue::RandomValue(const std::vector<float>& values) {
  ValueList = {0};
  // Each border is the sum so far: {0.25, 0.25, 0.5} gives 0, 0.25, 0.5, 1 and so three sections.
  for (const float value : values) ValueList.push_back(ValueList.back() + value);
  // A single 0.25 gives the borders 0, 0.25, 1, so index 0 is a hit and index 1 a miss.
  if (values.size() == 1) ValueList.push_back(1);
  for (size_t i = 1; i < ValueList.size(); ++i) Data.push_back({ValueList[i - 1], ValueList[i]});
}

std::optional<int> RandomValue::GetSectionRandomIndex() const {
  // An empty list leaves the border 0 alone and no section to draw.
  if (Data.empty()) return std::nullopt;
  const float drawn = Random::Range(0.0f, ValueList.back());
  for (size_t i = 0; i < Data.size(); ++i) {
    // Both ends count, so a draw right on a shared border, such as 0.25 above, goes to the earlier
    // section.
    if (Data[i].StartValue <= drawn && drawn <= Data[i].EndValue) return static_cast<int>(i);
  }
  return std::nullopt;
}

namespace RandomNumberBase {
namespace {

template <class Before>
std::vector<float>& BubbleSort(std::vector<float>& values, Before before) {
  // Each pass carries the entry that belongs last to the end of the range, so the next pass can
  // stop one short.
  for (size_t end = values.size(); end > 1; --end) {
    for (size_t i = 1; i < end; ++i) {
      if (before(values[i], values[i - 1])) std::swap(values[i], values[i - 1]);
    }
  }
  return values;
}

bool Usable(const std::vector<float>& values) {
  // The sum is compared without tolerance and in the order given, so rounding can turn a list
  // away.
  return !values.empty() && std::ranges::all_of(values, [](float value) { return value > 0; }) &&
         std::accumulate(values.begin(), values.end(), 0.0f) == 1.0f;
}

void SortChecked(std::vector<float>* values, bool ascending) {
  if (!values) return Log::Info("the list values is null !");
  if (values->empty()) return Log::Info("the list values is empty !");
  ascending ? std::ranges::sort(*values) : std::ranges::sort(*values, std::greater<>());
}

}  // namespace

std::vector<float>& SeqencFromSmallToBig(std::vector<float>& values) { return BubbleSort(values, std::less<>()); }
std::vector<float>& SeqencFromBigToSmall(std::vector<float>& values) { return BubbleSort(values, std::greater<>()); }
void SortListFromSmallToBig(std::vector<float>* values) { SortChecked(values, true); }
void SortListFromBigToSmart(std::vector<float>* values) { SortChecked(values, false); }

int CompareFromSmallToBig(float a, float b) { return a == b ? 0 : (a < b ? -1 : 1); }
int CompareFromBigToSmall(float a, float b) { return -CompareFromSmallToBig(a, b); }

std::optional<int> GetRandomFromList(std::vector<float> values) {
  if (!Usable(values)) return std::nullopt;
  // The index counts in ascending order, not in the caller's: for {0.5, 0.25, 0.25}, index 2
  // stands for the 0.5.
  std::ranges::sort(values);
  return RandomValue(values).GetSectionRandomIndex();
}

std::optional<int> RegisterRandomValueCalculator(const std::string& name, std::vector<float> values) {
  if (!Usable(values)) return std::nullopt;
  std::ranges::sort(values);
  const RandomValue calculator(values);
  // A name already taken keeps its first calculator, while the draw below still uses the values
  // just passed.
  RandomDict.try_emplace(name, calculator);
  return calculator.GetSectionRandomIndex();
}

}  // namespace RandomNumberBase
}  // namespace Lumenfall
