#include <gmock/gmock.h>

#include <algorithm>
#include <deque>

#include "battle/views/slot/StageDraws.h"
#include "engine/core/Random.h"

namespace Lumenfall {
namespace {

// Answers with the scripted integers first, as offsets from the low end of each range, then with a seeded draw.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> script) : m_script(std::move(script)) {}
  int Integer(int from, int to) override {
    if (m_script.empty()) return m_seeded.Integer(from, to);
    const int offset = m_script.front();
    m_script.pop_front();
    return from + offset;
  }
  float Fraction() override { return m_seeded.Fraction(); }
  uint64_t Bits() override { return m_seeded.Bits(); }

 private:
  std::deque<int> m_script;
  SeededRandom m_seeded{7};
};

void ExpectApart(const std::vector<int>& cells, int length) {
  for (const int cell : cells) {
    EXPECT_GT(cell, 0);
    EXPECT_LT(cell, length - 1);
    EXPECT_EQ(std::ranges::count_if(cells, [cell](int other) { return std::abs(other - cell) <= 1; }), 1) << cell;
  }
}

TEST(PathStrip, EventsAreNeverAtEitherEndNorSideBySide) {
  struct Case {
    int length, wanted;
    size_t placed;
  };
  // Inner cells 1..length-2; at most every other one can hold an event.
  for (const Case& c :
       {Case{10, 3, 3}, Case{12, 4, 4}, Case{10, 4, 4}, Case{10, 6, 4}, Case{3, 2, 1}, Case{2, 1, 0}, Case{8, 0, 0}}) {
    SeededRandom seeded(static_cast<uint64_t>(c.length * 31 + c.wanted));
    RandomScope scope(seeded);
    for (int draw = 0; draw < 50; ++draw) {
      const std::vector<int> cells = StageDraws::EventCells(c.length, c.wanted);
      EXPECT_EQ(cells.size(), c.placed) << c.length << " " << c.wanted;
      ExpectApart(cells, c.length);
    }
  }
}

TEST(PathStrip, ADrawThatWouldLeaveTooLittleRoomIsDrawnAgain) {
  // Cells 2 and 5 of a path of 10 would leave room for one more event only, where four are wanted.
  ScriptedRandom scripted({1, 4});
  RandomScope scope(scripted);
  const std::vector<int> cells = StageDraws::EventCells(10, 4);
  EXPECT_EQ(cells.size(), 4u);
  ExpectApart(cells, 10);
}

TEST(StageEvent, TheDrawLosesTheDecrementAtEachPairItPasses) {
  const std::vector<int> ratio{201, 30, 301, 20, 501, 40};
  for (const auto& [draw, expected] : {std::pair{0, 201}, {30, 201}, {31, 301}, {40, 301}, {41, 501}, {79, 501}}) {
    ScriptedRandom scripted({draw});
    RandomScope scope(scripted);
    EXPECT_EQ(StageDraws::EventId(ratio, 20), expected) << draw;
  }
}

TEST(StageEvent, GoldIsMultipliedByThePlaceOfTheWeightThatTheDrawFallsIn) {
  for (const auto& [draw, expected] : {std::pair{0, 1}, {49, 1}, {50, 2}, {79, 2}, {80, 3}, {99, 3}}) {
    ScriptedRandom scripted({draw});
    RandomScope scope(scripted);
    EXPECT_EQ(StageDraws::GoldMultiple({50, 30, 20}), expected) << draw;
  }
}

}  // namespace
}  // namespace Lumenfall
