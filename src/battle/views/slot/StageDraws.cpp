#include "battle/views/slot/StageDraws.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"

namespace Lumenfall {
namespace {

bool Touches(const std::vector<int>& chosen, int cell) {
  return std::ranges::any_of(chosen, [cell](int other) { return std::abs(other - cell) <= 1; });
}

// How many events there would be with every remaining place taken from the left.
int MostEvents(std::vector<int> chosen, int lastCell) {
  for (int cell = 1; cell <= lastCell; ++cell) {
    if (!Touches(chosen, cell)) chosen.push_back(cell);
  }
  return static_cast<int>(chosen.size());
}

}  // namespace

// A draw that would leave too little room for the rest is drawn again, like one that touches another event.
std::vector<int> StageDraws::EventCells(int length, int wanted) {
  const int lastCell = length - 2;
  wanted = std::min(wanted, MostEvents({}, lastCell));
  std::vector<int> chosen;
  while (std::ssize(chosen) < wanted) {
    const int cell = Random::Range(1, lastCell + 1);
    if (Touches(chosen, cell)) continue;
    chosen.push_back(cell);
    if (MostEvents(chosen, lastCell) < wanted) chosen.pop_back();
  }
  return chosen;
}

int StageDraws::EventId(const std::vector<int>& eventRatio, int decrement) {
  constexpr int kDraws = 80;
  int draw = Random::Range(0, kDraws);
  int eventId = 0;
  for (size_t pair = 0; pair + 1 < eventRatio.size(); pair += 2, draw -= decrement) {
    eventId = eventRatio[pair];
    if (draw <= eventRatio[pair + 1]) break;
  }
  return eventId;
}

int StageDraws::GoldMultiple(const std::vector<int>& weights) {
  int draw = Random::Range(0, 100);
  int multiple = 0;
  for (const int weight : weights) {
    ++multiple;
    if ((draw -= weight) < 0) break;
  }
  return multiple;
}

}  // namespace Lumenfall
