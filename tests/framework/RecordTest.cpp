/*
 * Checks that records go to JSON and back without loss, and that times are read and written in ISO
 * form. A record names its fields to a visitor in Members(), and that one function serves both
 * writing and reading. Input that does not fit must be refused with the path to the wrong value.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <vector>

#include "framework/save/IsoTime.h"
#include "framework/save/Record.h"

namespace Lumenfall {
namespace {

using namespace std::chrono_literals;

constexpr DateTime kMorning = std::chrono::sys_days(2026y / 3 / 2) + 8h;

enum class Colour { Red, Blue };

struct Gem {
  std::int64_t id = 0;
  Colour colour = Colour::Red;

  // The order of these calls is the order of the members in the JSON text.
  template <class Visitor>
  void Members(Visitor& member) {
    member("id", id);
    member("colour", colour);
  }
};

struct Chest {
  int level = 1;
  float weight = 0;
  double worth = 0;
  std::string name;
  std::vector<bool> locks;
  std::vector<std::shared_ptr<Gem>> gems;
  // Not empty by default, so a test can tell whether a value read from JSON replaces the default
  // or is merged into it.
  std::map<int, int> visits{{1, 1}};
  std::map<std::string, Gem> named;
  std::optional<DateTime> opened;

  template <class Visitor>
  void Members(Visitor& member) {
    member("level", level);
    member("weight", weight);
    member("worth", worth);
    member("name", name);
    member("locks", locks);
    member("gems", gems);
    member("visits", visits);
    member("named", named);
    member("opened", opened);
  }
};

TEST(Record, IsWrittenInDeclaredOrderAndReadBackExactly) {
  // The largest 64-bit integer, which a detour through a double would round up to
  // 9223372036854775808.
  const auto gem = std::make_shared<Gem>(Gem{9223372036854775807, Colour::Blue});
  // 0.1f must come out as 0.1 and not with the digits of its widened double, while the double
  // beside it needs all 17 digits.
  const Chest chest{-3,        0.1f,        0.30000000000000004, "宝\"箱", {true, false}, {gem, nullptr},
                    {{-2, 5}}, {{"a", {}}}, kMorning + 25ms};
  const std::string text =
      R"({"level":-3,"weight":0.1,"worth":0.30000000000000004,"name":"宝\"箱","locks":[true,false],)"
      R"("gems":[{"id":9223372036854775807,"colour":1},null],"visits":{"-2":5},)"
      R"("named":{"a":{"id":0,"colour":0}},"opened":"2026-03-02T08:00:00.025Z"})";
  EXPECT_EQ(Record::ToJson(chest), text);
  // Comparing texts spares Chest an equality operator. It also shows that the default visit 1 is
  // gone, since only -2 is written again.
  EXPECT_EQ(Record::ToJson(Record::FromJson<Chest>(text)), text);
}

TEST(Record, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  const auto chest = Record::FromJson<Chest>(R"({"worth":7,"later":[1]})");
  EXPECT_EQ(chest.worth, 7);
  EXPECT_EQ(chest.level, 1);
  EXPECT_EQ(chest.visits.at(1), 1);
}

TEST(Record, EveryFloatThatIsWrittenCanBeRead) {
  using Limits = std::numeric_limits<float>;
  for (const float value : {Limits::max(), Limits::denorm_min(), -Limits::infinity(), 16777216.0f, 1 / 3.0f}) {
    EXPECT_EQ(Record::FromJson<float>(Record::ToJson(value)), value);
  }
  // NaN is not equal to itself, so the comparison in the loop could not check it.
  EXPECT_TRUE(std::isnan(Record::FromJson<float>(Record::ToJson(Limits::quiet_NaN()))));
}

TEST(Record, WrongValueIsRefusedWithItsPlace) {
  // The two large numbers are one above the limits of int and of a 64-bit integer, and must not
  // wrap. The place counts list items from 0, so the second gem is "gems: 1".
  const std::pair<const char*, const char*> cases[] = {
      {R"({"level":1)", "not valid JSON"},
      {"[]", "expected an object"},
      {R"({"level":2147483648})", "level: expected a whole number"},
      {R"({"level":1.5})", "level: expected a whole number"},
      {R"({"weight":"3"})", "weight: expected a number"},
      {R"({"gems":[null,{"id":9223372036854775808}]})", "gems: 1: id: expected"},
      {R"({"visits":{"x":1}})", "visits: x: "},
      {R"({"opened":"2026-02-30T08:00:00Z"})", "opened: expected a date"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Record::FromJson<Chest>(text); }, testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
  }
}

TEST(IsoTime, KeepsTheInstantWhateverTheOffset) {
  EXPECT_EQ(ParseIsoTime("2026-03-02T16:00:00+08:00"), kMorning);
  // 22:30 plus 9:30 is 08:00 on the next day. Digits beyond milliseconds are cut off: .5009 gives
  // 500 and not 501.
  EXPECT_EQ(ParseIsoTime("2026-03-01T22:30:00.5009-09:30"), kMorning + 500ms);
  EXPECT_EQ(ParseIsoTime(FormatIsoTime(DateTime{})), DateTime{});
  // Without an offset the text names no definite instant, so nothing is returned.
  EXPECT_EQ(ParseIsoTime("2026-03-02T08:00:00"), std::nullopt);
}

}  // namespace
}  // namespace Lumenfall
