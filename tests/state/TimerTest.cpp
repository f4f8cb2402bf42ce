/*
 * Runs countdowns on the manual clock and checks their end, their refusals and their return after
 * a restart, then does the same for the day counters. A timer is shared data that the component
 * advances frame by frame once StartTimer accepts it, and it reports through its signals. After a
 * kill, the component rebuilds a timer by its label from the last snapshot.
 */
#include "state/StateFixture.h"
#include "state/date/DateDataComponent.h"
#include "state/timer/TimerComponent.h"

namespace Lumenfall {
namespace {

struct Timers : StateTest {
  TimerComponent& Clock() const { return *GameEntry::MyTimer; }

  TimerRef Make(const std::string& label, float total, float current = 0) {
    auto timer = std::make_shared<TimerData>(label, total, false, false);
    timer->CurrentSecond = current;
    return timer;
  }
};

TEST_F(Timers, FormatsHoursMinutesAndSeconds) {
  // Hours are neither padded nor turned into days: 100000 is 27 * 3600 + 46 * 60 + 40.
  for (const auto& [seconds, text] :
       {std::pair(0, "0:00:00"), {309, "0:05:09"}, {3600, "1:00:00"}, {100000, "27:46:40"}}) {
    EXPECT_EQ(TimerComponent::GetTimeFormat(seconds), text);
  }
  // The fraction is cut off, not rounded.
  EXPECT_EQ(TimerComponent::GetTimeFormat(309.9f), "0:05:09");
}

TEST_F(Timers, ACountdownEndsWhenItPassesItsTotal) {
  Start();
  Tracked owner;
  int ends = 0;
  float lastFraction = 0;
  const TimerRef fast = Make("Fast", 10);
  fast->Power = 2;
  fast->DOnEnd.Connect(&owner, [&](const auto&...) { ++ends; });
  fast->DOnUpdate.Connect(&owner, [&](const std::string&, float fraction, const auto&) { lastFraction = fraction; });
  ASSERT_TRUE(Clock().StartTimer(fast));
  // At double power 4.9 seconds count as 9.8 of 10; the next 0.2 bring it to about 10.2.
  Frames(static_cast<int>(4.9f / TestEngine::kFrame));
  EXPECT_EQ(ends, 0);
  Frames(static_cast<int>(0.2f / TestEngine::kFrame));
  EXPECT_EQ(ends, 1);
  // The last update is not clamped to 1, as the timer ends beyond its total.
  EXPECT_GT(lastFraction, 1);
  EXPECT_NE(Clock().GetTimerStatus("Fast") & TimerStatus::NormalEnd, 0);

  const TimerRef empty = Make("Empty", 0);
  empty->DOnEnd.Connect(&owner, [&](const auto&...) { ++ends; });
  EXPECT_TRUE(Clock().StartTimer(empty));
  // No frame has been played since, so a total of 0 ends inside StartTimer.
  EXPECT_EQ(ends, 2);
}

TEST_F(Timers, NonsenseAndASecondStartAreRefused) {
  Start();
  EXPECT_FALSE(Clock().StartTimer(Make("Over", 10, 11)));
  EXPECT_FALSE(Clock().StartTimer(Make("", 10)));
  EXPECT_FALSE(Clock().StartTimer(nullptr));
  ASSERT_TRUE(Clock().StartTimer(Make("Twice", 10)));
  EXPECT_FALSE(Clock().StartTimer(Make("Twice", 10)));
  // Just the second start logs an error; the other three are refused silently.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("计时器重复开启—Twice")));
}

TEST_F(Timers, ARestartRebuildsATimerFromItsLastSnapshot) {
  Start();
  const TimerRef timer = Clock().GetOrCreateRunTimeTimerData("Kept", 100, false, false);
  Clock().StartTimer(timer);
  Frames(static_cast<int>(2.5f / TestEngine::kFrame));
  KillAndRestart();
  // The stored total of 100 wins over the 5 passed here.
  const TimerRef rebuilt = Clock().GetOrCreateRunTimeTimerData("Kept", 5, false, false);
  EXPECT_EQ(rebuilt->TotalSecond, 100);
  // Half a second after the snapshot at about 2 is lost with the kill.
  EXPECT_NEAR(rebuilt->CurrentSecond, 2, 0.1);
  EXPECT_EQ(rebuilt->Status, TimerStatus::Null);
  EXPECT_NE(Clock().GetTimerStatus("Kept") & TimerStatus::Start, 0);
}

TEST_F(Timers, DayCountersStartAfreshEachDay) {
  Start();
  // Fetches the component anew each time, since a restart replaces it.
  const auto days = [] { return GameEntry::MyDate; };
  days()->SetTodayCount("Claims", 3);
  Frames();
  EXPECT_EQ(days()->GetOrCreateTodayCount("Claims"), 3);
  const auto yesterday = LocalDate(Now());
  KillAndRestart(24 * 3600);
  EXPECT_EQ(days()->GetOrCreateTodayCount("Claims"), 0);
  EXPECT_EQ(days()->GetIntDateDataByDateDay("Claims", yesterday), 3);
  const auto labels = days()->GetAllDateDataLabel();
  ASSERT_TRUE(labels);
  EXPECT_EQ(labels->size(), 4u);  // Empty, yesterday's, today's, empty.
  // A label that is already in the list is refused.
  EXPECT_FALSE(days()->AddDateDataLabel((*labels)[1]));
}

}  // namespace
}  // namespace Lumenfall
