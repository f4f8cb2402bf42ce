/*
 * Covers a group of small services: weighted random choice, date texts, launch counting, timed
 * effects, event lines and the bridge to the publisher's Android services. The fixture sets both
 * the clock and the offset from UTC, so the date tests do not depend on the machine they run on.
 * Random draws are scripted in the same way. Several of these services keep static state, such as
 * the dictionary of random values and the on-device switch, which carries over from one call to
 * the next.
 */
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "framework/save/SettingComponent.h"
#include "shell/ShellTest.h"
#include "shell/analytics/AnalyticsComponent.h"
#include "shell/analytics/AppUtil.h"
#include "shell/dormant/DateTool.h"
#include "shell/dormant/EntityLayer.h"
#include "shell/dormant/PublisherServices.h"
#include "shell/dormant/RandomValue.h"

namespace Lumenfall {
namespace {

using namespace std::chrono;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

class Dormant : public ShellTest {
 protected:
  // The engine reads its clock once a frame.
  void At(sys_time<minutes> when, hours utcOffset = hours(0)) {
    clock.Set(when);
    clock.SetUtcOffset(utcOffset);
    engine->Step(0);
  }
};

TEST(DormantRandom, DrawsOnlyFromProbabilitiesThatAddUpToOne) {
  struct Case {
    std::vector<float> values;
    float u;
    std::optional<int> expected;
  };
  // The result is an index into the sorted values: 0.75 and 0.25 become 0.25 and 0.75, and a draw
  // of 0.1 falls into the first. A list is refused when it is empty, when it adds up to 0.9, or
  // when it holds a zero, even though 0 and 1 add up to 1.
  const Case cases[] = {
      {{0.5f, 0.5f}, 0.25f, 0},           {{0.5f, 0.5f}, 0.75f, 1},
      {{0.75f, 0.25f}, 0.1f, 0},  // Sorted first: 0.25 leads.
      {{0.5f, 0.4f}, 0.1f, std::nullopt}, {{0.0f, 1.0f}, 0.1f, std::nullopt},
      {{}, 0.1f, std::nullopt},
  };
  for (const Case& c : cases) {
    ScriptedRandom random;
    // The same fraction is scripted twice, so that both calls below draw alike.
    random.fractions = {c.u, c.u};
    EXPECT_EQ(RandomNumberBase::GetRandomFromList(c.values), c.expected);
    EXPECT_EQ(RandomNumberBase::RegisterRandomValueCalculator("case", c.values), c.expected);
  }
  // All cases register under one name, and the bounds of the first, 0.5 and 0.5, remain; those of
  // 0.75 and 0.25 would have been 0, 0.25 and 1.
  EXPECT_THAT(RandomNumberBase::RandomDict.at("case").ValueList, ElementsAre(0.0f, 0.5f, 1.0f));

  // A single value is completed to 1: 0.3 leaves a second section from 0.3 to 1, and a draw of 0.5
  // lands there.
  const RandomValue single({0.3f});
  EXPECT_THAT(single.ValueList, ElementsAre(0.0f, 0.3f, 1.0f));
  ScriptedRandom random;
  random.fractions = {0.5f};
  EXPECT_THAT(single.GetSectionRandomIndex(), Optional(1));
}

TEST(DormantRandom, SortsAndCompares) {
  std::vector<float> values{3, 1, 2};
  // Comparing addresses shows that the list is sorted in place and returned by reference.
  EXPECT_EQ(&RandomNumberBase::SeqencFromSmallToBig(values), &values);
  EXPECT_THAT(values, ElementsAre(1, 2, 3));
  EXPECT_THAT(RandomNumberBase::SeqencFromBigToSmall(values), ElementsAre(3, 2, 1));
  // A null list is accepted and ignored.
  RandomNumberBase::SortListFromSmallToBig(nullptr);
  RandomNumberBase::SortListFromSmallToBig(&values);
  EXPECT_THAT(values, ElementsAre(1, 2, 3));
  EXPECT_EQ(RandomNumberBase::CompareFromSmallToBig(1, 2), -1);
  EXPECT_EQ(RandomNumberBase::CompareFromBigToSmall(1, 2), 1);
  EXPECT_EQ(RandomNumberBase::CompareFromBigToSmall(2, 2), 0);
}

TEST_F(Dormant, DateTextsFollowTheDevicesZone) {
  // 23:30 UTC on 1 March is 00:30 on 2 March one hour ahead, and 22:30 on 1 March one hour behind.
  const auto lateEvening = sys_days(year(2026) / 3 / 1) + hours(23) + minutes(30);
  At(lateEvening, hours(1));
  EXPECT_EQ(DateTool::GetTodayYearMonthDay(), "2026/3/2");
  // Year, month and day joined; month and day have no leading zero.
  EXPECT_EQ(DateTool::GetTodyYear() + DateTool::GetTodyMonth() + DateTool::GetTodyDay(), "202632");
  At(lateEvening, hours(-1));
  EXPECT_EQ(DateTool::DateText(Now()), "2026/3/1 22:30:00");
  EXPECT_EQ(DateTool::GetDay(Now()), "1");
}

TEST_F(Dormant, LaunchesAreCountedPerLocalDay) {
  EXPECT_EQ(AppUtil::GetLaunchTimes(), 0);
  const auto day = sys_days(year(2026) / 3 / 1);
  const sys_time<minutes> launches[] = {day + hours(22) + minutes(30), day + hours(22) + minutes(50),
                                        day + hours(23) + minutes(10)};
  // An hour ahead of UTC, 23:10 UTC is already the next day, and the count starts again.
  const std::pair<hours, std::vector<int>> zones[] = {
      {hours(0), {1, 2, 3}}, {hours(1), {1, 2, 1}}, {hours(-1), {1, 2, 3}}};
  for (const auto& [offset, expected] : zones) {
    // Without this the count of the previous zone would run on into the next.
    for (const char* key : {"first_open_game", "launch_times", "last_launch_time"}) PlayerPrefs().Remove(key);
    std::vector<int> counts;
    for (const auto launch : launches) {
      At(launch, offset);
      AppUtil::OnStart();
      counts.push_back(AppUtil::GetLaunchTimes());
    }
    EXPECT_EQ(counts, expected) << offset.count() << " hours from UTC";
    EXPECT_EQ(PlayerPrefs().GetInt("first_open_game"), 1);
  }
}

TEST_F(Dormant, AnEffectIsPlacedByItsDataAndHidesWhenItsTimeIsUp) {
  EffectData data(7, 3001);
  data.Position = {40, 60};
  Node& node = SceneRoot().AddChild("spark");
  auto& effect = node.Add<Effect>();
  // OnShow also takes a string further down, so the type of what is passed matters: the pointer is
  // handed over as one to the base class.
  effect.OnShow(static_cast<const EntityData*>(&data));
  EXPECT_EQ(node.Name(), "[Entity 7]");
  EXPECT_EQ(node.LocalPosition().x, 40);
  // Still visible after 170 frames and hidden after 190, so its time runs out in between.
  Frames(170);
  EXPECT_TRUE(node.Active());
  Frames(20);
  EXPECT_FALSE(node.Active());

  auto& plain = SceneRoot().AddChild("plain").Add<Effect>();
  plain.OnShow(std::string("no data"));
  // One call leaves two errors, the entity's and then the effect's, so the first does not end the
  // showing.
  EXPECT_THAT(TakeErrors(), ElementsAre("Entity data is invalid.", "Effect data is invalid."));
  EntityExtension::ShowEntity(nullptr, "Effect", "Effects", 0, nullptr);
  EXPECT_THAT(log.warnings, ElementsAre("Data is invalid."));

  // Serial ids count down from -1, and no component is needed to make them. An earlier call in the
  // same process would shift both numbers.
  EXPECT_EQ(EntityExtension::GenerateSerialId(nullptr), -1);
  EXPECT_EQ(EntityExtension::GenerateSerialId(nullptr), -2);
}

TEST(DormantAnalytics, EventLinesJoinTheirParameters) {
  EXPECT_EQ(AnalyticsComponent::EventLine("Open", {}), "onEvent - eventId:Open");
  // Pairs are separated by a comma without a space, and an empty value keeps its name.
  EXPECT_EQ(AnalyticsComponent::EventLine("Open", {{"a", "1"}, {"b", ""}}), "onEvent - eventId:Open, a: 1,b: ");
}

TEST_F(Dormant, PublisherServicesStayQuietOffTheDevice) {
  OVRemoteAnalytics::init({"key", "secret", "channel"});
  OVRemoteAnalytics::sendEvent("Open", {{"a", "1"}});
  OrvikRemoteConfig::fetchConfig();
  EXPECT_EQ(OrvikRemoteConfig::getIntByKey("adCd"), std::nullopt);
  OrvikToolboxSDK::shareWithTitleAndUrl("title", "url");
  // Off the device, none of the calls above reaches the bridge.
  EXPECT_THAT(android.Calls, IsEmpty());

  SetPublisherServicesOnDevice(true);
  OVRemoteAnalytics::sendEvent("Open", {{"a", "1"}});
  OrvikRemoteConfig::setDefaults({{"adCd", "100"}});
  EXPECT_EQ(OrvikRemoteConfig::getIntByKey("adCd"), std::nullopt) << "the stand-in answers nothing";
  // The switch is global, so it is turned off again before the test ends.
  SetPublisherServicesOnDevice(false);
  std::vector<std::string> methods;
  for (const auto& call : android.Calls) methods.push_back(call.method);
  // Just the three calls made while the switch was on.
  EXPECT_THAT(methods, ElementsAre("sendEvent", "setDefaultsByJson", "getInt"));
  EXPECT_EQ(android.Calls[1].arguments.at(0), BridgeValue(std::string(R"({"adCd":"100"})")));
}

}  // namespace
}  // namespace Lumenfall
