/*
 * Replaces chance and time with scripted values, so that each result of RandomTool, IdUtil and
 * DateUtil can be worked out by hand. A scripted source has to exist before the helper draws from
 * it and must hold enough values for the draws. Time is set on the engine's clock and takes effect
 * with the next step.
 */
#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "framework/data/DataRowBase.h"
#include "shell/util/DateUtil.h"
#include "shell/util/IdUtil.h"
#include "shell/util/RandomTool.h"
#include "support/TestEngine.h"

namespace Lumenfall {
namespace {

using namespace std::chrono;
using testing::Optional;

// Draws the fraction that a case asks for; fractions are all RandomTool takes.
std::optional<int> ValueAt(const char* cell, float u) {
  ScriptedRandom random;
  random.fractions = {u};
  return RandomTool::GetRandomValue(BraceList::Parse(cell));
}

TEST(RandomTool, WeightedValueFollowsTheRunningSum) {
  // A value wins when r lies below the running sum up to it: 0.495 gives r = 49, below 50, so 1;
  // 0.5 gives 50, so 2; 0.8 gives 80 = 50 + 30, so 3. A draw of 1.0 gives 100, below no sum, and
  // falls to the last value, as does any draw when all weights are 0.
  struct Case {
    const char* cell;
    float u;
    int expected;
  };
  // With the weights 50, 30 and 20, r = floor(u * 100) walks the three sections.
  const Case cases[] = {
      {"{{1,50},{2,30},{3,20}}", 0.0f, 1}, {"{{1,50},{2,30},{3,20}}", 0.495f, 1},
      {"{{1,50},{2,30},{3,20}}", 0.5f, 2}, {"{{1,50},{2,30},{3,20}}", 0.795f, 2},
      {"{{1,50},{2,30},{3,20}}", 0.8f, 3}, {"{{1,50},{2,30},{3,20}}", 1.0f, 3},
      {"{{5,0},{7,0}}", 0.0f, 7},          {"{{5,0},{7,0}}", 1.0f, 7},
      {"{{4,0},{9,10}}", 0.0f, 9},         {"{{8,1}}", 1.0f, 8},
  };
  for (const Case& c : cases) EXPECT_THAT(ValueAt(c.cell, c.u), Optional(c.expected)) << c.cell << " at " << c.u;
}

TEST(RandomTool, EmptyListsGiveNothingAndMalformedPairsAreDataFaults) {
  EXPECT_EQ(ValueAt("{}", 0.5f), std::nullopt);
  EXPECT_EQ(RandomTool::GetRandomIndexByProbability(std::vector<int>{}), std::nullopt);
  EXPECT_EQ(RandomTool::GetRandomIndexByProbability(std::vector<float>{}), std::nullopt);
  EXPECT_EQ(RandomTool::GetRandomIndexByInterval({}), std::nullopt);
  // A missing weight, text in place of either number, and plain numbers in place of pairs all
  // throw, whereas an empty list is valid and merely has no result.
  for (const char* cell : {"{{1}}", "{{a,5}}", "{{1,x}}", "{3,4}"}) {
    EXPECT_THROW(ValueAt(cell, 0.5f), DataError) << cell;
  }
}

TEST(RandomTool, IndexByProbabilityTakesTheFirstSectionHoldingTheDraw) {
  // Here a section includes its end, unlike in the weighted value above. With 2, 2, 4 the total is
  // 8: a draw of 0.25 gives 2 and stays in section 0, while 0.3 gives 2.4 and moves on to 1. A
  // weight of 0 in the middle is passed over, since the section before it ends at the same point.
  struct Case {
    std::vector<int> weights;
    float u;
    int expected;
  };
  const Case cases[] = {
      {{0, 5}, 0.0f, 0},                                                   // r = 0 lies in the empty section [0, 0].
      {{0, 5}, 0.5f, 1},    {{0, 5}, 1.0f, 1},     {{2, 2, 4}, 0.25f, 0},  // r = 2 is the end of section 0.
      {{2, 2, 4}, 0.3f, 1}, {{2, 0, 4}, 0.25f, 0}, {{2, 0, 4}, 0.5f, 2},  {{3, 1}, 1.0f, 1},
  };
  for (const Case& c : cases) {
    ScriptedRandom random;
    // One fraction for the int overload and an equal one for the float overload, which must agree.
    random.fractions = {c.u, c.u};
    EXPECT_THAT(RandomTool::GetRandomIndexByProbability(c.weights), Optional(c.expected));
    const std::vector<float> asFloats(c.weights.begin(), c.weights.end());
    EXPECT_THAT(RandomTool::GetRandomIndexByProbability(asFloats), Optional(c.expected));
  }
}

TEST(RandomTool, IndexByIntervalReadsCutPoints) {
  const std::vector<float> cuts{10, 30, 60};
  // The list holds ends of sections, not weights, so the last cut is the total: 1/6 gives 10 and
  // stays in section 0, 0.2 gives 12 and lands in 1, 0.51 gives 30.6 and lands in 2.
  const std::pair<float, int> cases[] = {{0.0f, 0}, {1.0f / 6, 0}, {0.2f, 1}, {0.5f, 1}, {0.51f, 2}, {1.0f, 2}};
  for (const auto& [u, expected] : cases) {
    ScriptedRandom random;
    random.fractions = {u};
    EXPECT_THAT(RandomTool::GetRandomIndexByInterval(cuts), Optional(expected)) << u;
  }
}

// Gives the scripted bit patterns.
struct ScriptedBits : SeededRandom {
  ScriptedBits() : SeededRandom(1) {}
  uint64_t Bits() override {
    // Each id takes one pattern. Reading past the last is undefined, so a test must script as many
    // as it makes ids.
    const uint64_t next = bits.front();
    bits.erase(bits.begin());
    return next;
  }
  std::vector<uint64_t> bits;
  RandomScope scope{*this};
};

TEST(IdUtil, IdsCarryTheVersionAndAreNeverEmptyOrNegative) {
  ScriptedBits random;
  // No bits, all bits, the sign bit alone, and a mixture. The top four bits must come out as 0100
  // whatever the input, which keeps an id above zero even for the first pattern.
  random.bits = {0, ~uint64_t{0}, uint64_t{1} << 63, 0x0123456789abcdefu};
  for (int i = 0; i < 4; ++i) {
    const int64_t id = IdUtil::GenerateId();
    EXPECT_GT(id, 0);
    EXPECT_EQ(static_cast<uint64_t>(id) >> 60, 4u) << std::hex << id;
  }
  // The first source has spent its patterns, so the newer one must be serving these two ids.
  ScriptedBits distinct;
  distinct.bits = {0x10, 0x20};
  EXPECT_NE(IdUtil::GenerateId(), IdUtil::GenerateId());
}

TEST(DateUtil, TimeStampsRoundToTheNearestSecondHalvesToEven) {
  TestEngine game;
  // The engine reads its clock once a frame.
  const auto at = [&](int64_t ms) {
    game.clock.Set(sys_time<milliseconds>(milliseconds(ms)));
    game.engine.Step(0);
  };
  // A half goes to the even second: 0.500 lies between ...000 and ...001 and goes down, 1.500 lies
  // between ...001 and ...002 and goes up.
  const std::pair<int64_t, int64_t> cases[] = {
      {1'700'000'000'000, 1'700'000'000}, {1'700'000'000'499, 1'700'000'000}, {1'700'000'000'501, 1'700'000'001},
      {1'700'000'000'500, 1'700'000'000}, {1'700'000'001'500, 1'700'000'002},
  };
  for (const auto& [ms, seconds] : cases) {
    at(ms);
    EXPECT_EQ(DateUtil::GetTimeStamp(false), ms);
    EXPECT_EQ(DateUtil::GetTimeStamp(true), seconds) << ms;
  }
}

TEST(DateUtil, AStampReadsBackAsTheSameInstantInEveryZone) {
  TestEngine game;
  const int64_t stamp = DateUtil::GetTimeStamp(false);
  EXPECT_EQ(DateUtil::GetFromTimeStamp(stamp), Now());

  // 23:30 UTC on 1 March is already 2 March where the clock runs an hour ahead, and still 1 March an hour behind.
  const DateTime lateEvening = DateUtil::GetFromTimeStamp(
      duration_cast<milliseconds>((sys_days(year(2026) / 3 / 1) + hours(23) + minutes(30)).time_since_epoch()).count());
  // The offset counts at once, without a step: an hour ahead it is 00:30 on 2 March, an hour
  // behind 22:30 on 1 March.
  game.clock.SetUtcOffset(hours(1));
  EXPECT_EQ(LocalDate(lateEvening), year(2026) / 3 / 2);
  game.clock.SetUtcOffset(hours(-1));
  EXPECT_EQ(LocalDate(lateEvening), year(2026) / 3 / 1);
}

}  // namespace
}  // namespace Lumenfall
