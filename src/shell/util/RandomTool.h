#pragma once

#include <optional>
#include <vector>

#include "shell/util/BraceList.h"

namespace Lumenfall {

// A section of the number line; both ends belong to it.
template <class T>
struct RandomRangeData {
  T StartValue{};
  T EndValue{};
};

// Weighted choices. Each gives nothing for an empty list.
namespace RandomTool {

// From pairs such as {{1,50},{2,30}}: a value and its weight. Throws DataError when a pair is malformed.
std::optional<int> GetRandomValue(const BraceList& data);

std::optional<int> GetRandomIndexByProbability(const std::vector<int>& randoms);
std::optional<int> GetRandomIndexByProbability(const std::vector<float>& randoms);
// From ascending cut points: index i stands for the section that ends at point i.
std::optional<int> GetRandomIndexByInterval(const std::vector<float>& randoms);

}  // namespace RandomTool
}  // namespace Lumenfall
