/*
 * Exercises the event bus: handlers subscribe under an owner, and a message is either queued until
 * a frame runs or delivered on the spot. The tests pin down the order of delivery, what identifies
 * a handler, what a handler may do to the list during delivery, and the reuse of message objects.
 * Handlers report through the fixture's log or through counters.
 */
#include "framework/FrameworkTest.h"
#include "framework/event/EventComponent.h"

namespace Lumenfall {
namespace {

struct Knock : EventArgs<Knock> {
  std::string Door;
  double Force = 1;
};
struct Answer : PlainEventArgs<Answer> {
  std::shared_ptr<int> Gift;
};

// Adds 1 in one method and 10 in the other, so a single total tells which of them ran: 11 is one
// call of both.
struct Listener : Tracked {
  void OnKnockEvent(const Knock&) { ++knocks; }
  void OnKnockAgainEvent(const Knock&) { knocks += 10; }

  int knocks = 0;
};

struct Events : FrameworkTest {
  EventComponent& bus = The<EventComponent>();
};

TEST_F(Events, ImmediateOnesNestAndQueuedOnesJoinTheSamePass) {
  bus.Subscribe<Knock>(&owner, [&](const Knock& knock) {
    calls.push_back("first " + knock.Door);
    // Queued messages join the running pass, so without this return "c" would queue another "c"
    // and the pass would not end.
    if (knock.Door != "a") return;
    bus.Fire(this, Knock::Create(this, "c"));
    // Runs its handlers before returning, which puts "answer" between "first a" and "second a".
    bus.FireNow(this, Answer{});
  });
  bus.Subscribe<Knock>(&owner, [&](const Knock& knock) { calls.push_back("second " + knock.Door); });
  bus.Subscribe<Answer>(&owner, [&] { calls.push_back("answer"); });

  bus.Fire(this, Knock::Create(this, "a"));
  bus.Fire(this, Knock::Create(this, "b"));
  EXPECT_THAT(calls, IsEmpty());
  Frames();
  EXPECT_THAT(calls, ElementsAre("first a", "answer", "second a", "first b", "second b", "first c", "second c"));
}

TEST_F(Events, HandlerIsKnownByOwnerAndMethod) {
  Listener one, other;
  bus.Subscribe(&one, &Listener::OnKnockEvent);
  bus.Subscribe(&one, &Listener::OnKnockAgainEvent);
  bus.Subscribe(&other, &Listener::OnKnockEvent);
  // The same owner and method again is refused with an error, so the total below is 11 and not 12.
  bus.Subscribe(&one, &Listener::OnKnockEvent);
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Listener"), HasSubstr("Knock"))));
  bus.FireNow(this, Knock::Create());
  EXPECT_EQ(one.knocks, 11);

  bus.Unsubscribe(&one, &Listener::OnKnockEvent);
  EXPECT_FALSE(bus.Check(&one, &Listener::OnKnockEvent));
  EXPECT_TRUE(bus.Check(&one, &Listener::OnKnockAgainEvent));
  bus.FireNow(this, Knock::Create());
  EXPECT_EQ(one.knocks, 21);
  EXPECT_EQ(other.knocks, 2);
}

TEST_F(Events, HandlersMayChangeTheListTheyAreCalledFrom) {
  Listener removed, added;
  auto destroyed = std::make_unique<Tracked>();
  // Takes itself off the list and still uses its captures afterwards, so the bus must keep the
  // running handler alive until it returns. The hundred additions make the list grow while it is
  // being walked.
  bus.Subscribe<Knock>(&owner, [&] {
    bus.UnsubscribeAll(&owner);
    bus.UnsubscribeAll(&removed);
    destroyed.reset();
    for (int i = 0; i < 100; ++i) bus.Subscribe<Knock>(&added, [&] { ++added.knocks; });
  });
  bus.Subscribe(&removed, &Listener::OnKnockEvent);
  bus.Subscribe<Knock>(destroyed.get(), [] { ADD_FAILURE(); });

  bus.FireNow(this, Knock::Create());
  // Handlers added during a delivery wait for the next message: 0 calls now, 100 after the second.
  EXPECT_EQ(added.knocks, 0);
  bus.FireNow(this, Knock::Create());
  EXPECT_EQ(added.knocks, 100);
  EXPECT_EQ(removed.knocks, 0);
}

TEST_F(Events, DeliveredMessageIsClearedAndUsedAgain) {
  const auto gift = std::make_shared<int>();
  bus.Fire(this, Answer::Create(gift));
  Frames();
  // Only the test's own pointer is left, so the delivered message has let go of its copy.
  EXPECT_EQ(gift.use_count(), 1);

  auto first = Knock::Create(this, "front", 5);
  const Knock* address = first.get();
  EXPECT_TRUE(Holds(first->UserData, this));
  bus.FireNow(this, std::move(first));
  // Gives user data alone, so Door and Force show whether the reused object went back to its
  // defaults, 1 and not 5.
  const auto second = Knock::Create(7);
  EXPECT_EQ(second.get(), address);
  EXPECT_FALSE(Holds(second->UserData, this));
  EXPECT_EQ(second->Door, "");
  EXPECT_EQ(second->Force, 1);
}

}  // namespace
}  // namespace Lumenfall
