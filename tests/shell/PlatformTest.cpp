/*
 * Checks the advert bridge from both ends: requests go out through it or through Adverts and are
 * read back from the calls that the desktop Android side has noted, while replies come in as text
 * of the form type#status#placement. The placement picks the waiting callback and the type picks
 * the counter in PlayerPrefs, each without regard to the other. Answers from the Android side need
 * a frame to arrive, so a test asks, replies, runs frames and then looks.
 */
#include <limits>
#include <string>
#include <vector>

#include "shell/ShellTest.h"
#include "shell/ads/Adverts.h"
#include "shell/platform/JniComponent.h"
#include "shell/platform/PlatformComponent.h"

namespace Lumenfall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Bridge : public ShellTest {
 protected:
  // With no scripted answer a video stays unanswered, so each test decides when a reply comes and
  // what it says.
  Bridge() { android.VideoAnswer.reset(); }

  // Asks for a rewarded video whose callback notes each status it receives.
  void AskVideo(std::vector<int>& statuses) {
    // The callback holds a reference to the vector, which must therefore outlive the request or
    // its answer.
    bridge.ShowAd(AdsType::AT_RewardVideo, Adverts::kVideoPlacement,
                  [&statuses](int, CallBackStatus status) { statuses.push_back(static_cast<int>(status)); });
  }
  // The reply reaches the bridge as the Android side sends it: a message to "Platform" on the next frame.
  void Reply(const std::string& text) {
    android.SendAdReply(text);
    Frames();
  }
  int Count(const char* key) const { return PlayerPrefs().GetInt(key); }

  PlatformComponent& bridge = PlatformComponent::Instance();
  std::vector<int> statuses;
};

TEST_F(Bridge, RepliesReachTheWaitingCallbackAndAreCounted) {
  struct Case {
    // In "4#2#ShowVideo#x#y#z" the type is 4 and the status 2; fields after the placement are
    // ignored. Statuses 8 and 9 raise the counter of their type but leave the callback waiting for
    // a later reply.
    const char* reply;
    std::vector<int> called;  // With a video waiting.
    bool stillWaiting;
    int rewarded;
    int inserted;
  };
  const Case cases[] = {
      {"4#1#ShowVideo", {1}, false, 1, 0},      {"4#2#ShowVideo#x#y#z", {2}, false, 1, 0},
      {"4#8#ShowVideo", {}, true, 1, 0},        {"4#9#ShowVideo", {}, true, 1, 0},
      {"3#1#ShowInterstitial", {}, true, 0, 1}, {"2#2#ShowBanner##x", {}, true, 0, 0},
      {"3#1#ShowVideo", {1}, false, 0, 1},  // The placement, not the type, finds the callback.
  };
  for (const Case& c : cases) {
    // The counters outlast a round, and the closing reply of each round raises AD_Rewarded once
    // more, so both start again from nothing.
    PlayerPrefs().Remove("AD_Rewarded");
    PlayerPrefs().Remove("AD_Insert");
    std::vector<int> called;
    AskVideo(called);
    Reply(c.reply);
    EXPECT_EQ(called, c.called) << c.reply;
    EXPECT_EQ(Count("AD_Rewarded"), c.rewarded) << c.reply;
    EXPECT_EQ(Count("AD_Insert"), c.inserted) << c.reply;
    // A second reply tells the two outcomes apart: a request already answered ignores it, one
    // still waiting takes it now. It also uses up the callback before the vector it refers to goes
    // out of scope.
    Reply("4#1#ShowVideo");
    EXPECT_THAT(called, SizeIs(c.called.size() + (c.stillWaiting ? 1 : 0))) << c.reply;
  }
}

TEST_F(Bridge, TheAdvertCountersStopAtTheLargestInt) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // One below the limit, so the first round reaches it and the second would overflow an int if the
  // count were simply raised.
  for (const char* key : {"AD_Rewarded", "AD_Insert"}) PlayerPrefs().SetInt(key, kMost - 1);
  for (int answer = 0; answer < 2; ++answer) {
    Reply("4#8#ShowVideo");
    Reply("3#1#ShowInterstitial");
  }
  EXPECT_EQ(Count("AD_Rewarded"), kMost);
  EXPECT_EQ(Count("AD_Insert"), kMost);
}

TEST_F(Bridge, ACallbackIsCalledOnceAndOnlyTheNewestRequestIsAnswered) {
  std::vector<int> first;
  AskVideo(first);
  AskVideo(statuses);
  // The second request replaced the first under the same placement, so this reply reaches only the
  // newer callback. The next one finds nobody waiting and must not call it again.
  Reply("4#1#ShowVideo");
  Reply("4#1#ShowVideo");
  EXPECT_THAT(first, IsEmpty());
  EXPECT_THAT(statuses, ElementsAre(1));
}

TEST_F(Bridge, AVideoAskedForInsideTheCallbackKeepsWaiting) {
  std::vector<int> second;
  // The callback asks for another video under the placement that is just being answered. The
  // bridge has to let go of the old callback before calling it; clearing the entry afterwards
  // would throw away the new request.
  bridge.ShowAd(AdsType::AT_RewardVideo, Adverts::kVideoPlacement, [&](int, CallBackStatus status) {
    statuses.push_back(static_cast<int>(status));
    AskVideo(second);
  });
  Reply("4#4#ShowVideo");
  EXPECT_THAT(statuses, ElementsAre(4));
  EXPECT_THAT(second, IsEmpty());
  Reply("4#1#ShowVideo");
  EXPECT_THAT(second, ElementsAre(1));
  EXPECT_THAT(statuses, SizeIs(1));
}

TEST_F(Bridge, AMalformedReplyIsLoggedAndChangesNothing) {
  AskVideo(statuses);
  // Too few fields, or a type or status that is not a whole number, costs exactly one logged error
  // per reply.
  for (const char* reply : {"", "4#1", "x#1#ShowVideo", "4#y#ShowVideo", "4.5#1#ShowVideo"}) {
    Reply(reply);
    EXPECT_THAT(TakeErrors(), SizeIs(1)) << '"' << reply << '"';
  }
  // Called directly, AdStatusListen refuses the three fields that a reply may consist of. With
  // three more separators, which make six fields, it logs nothing, yet neither the callback nor
  // the counter moves.
  bridge.AdStatusListen("4#1#ShowVideo");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
  bridge.AdStatusListen("4#1#ShowVideo###");
  EXPECT_THAT(TakeErrors(), IsEmpty());
  EXPECT_THAT(statuses, IsEmpty());
  EXPECT_EQ(Count("AD_Rewarded"), 0);
  // The request made at the top has survived all of the above and can still be answered.
  Reply("4#1#ShowVideo");
  EXPECT_THAT(statuses, ElementsAre(1));
}

TEST_F(Bridge, TheGamesAdvertsGoOutByNameWithTheirTypeAndPlacement) {
  Adverts::ShowBanner();
  Adverts::CloseBanner();
  Adverts::ShowInterstitial();
  EXPECT_EQ(bridge.TestPlaceId, Adverts::kInterstitialPlacement);
  ASSERT_THAT(android.Calls, SizeIs(3));
  const auto argumentsOf = [&](size_t i) { return android.Calls[i].arguments; };
  for (const auto& call : android.Calls) EXPECT_EQ(call.className, kAndroidBridgeClass);
  EXPECT_EQ(android.Calls[0].method, "showAd");
  // The type number goes first, then the placement; closing a banner sends the type alone.
  EXPECT_EQ(argumentsOf(0), (std::vector<BridgeValue>{2, std::string("ShowBanner")}));
  EXPECT_EQ(android.Calls[1].method, "closeAd");
  EXPECT_EQ(argumentsOf(1), (std::vector<BridgeValue>{2}));
  EXPECT_EQ(argumentsOf(2), (std::vector<BridgeValue>{3, std::string("ShowInterstitial")}));
  // The interstitial is counted after a frame without any reply sent by the test.
  Frames();
  EXPECT_EQ(Count("AD_Insert"), 1);
}

TEST_F(Bridge, AVideoRewardsOnlyOnSuccessAndOnlyWhileItsOwnerLives) {
  struct Case {
    std::optional<CallBackStatus> answer;
    bool ownerLives;
    bool rewarded;
  };
  const Case cases[] = {{CallBackStatus::CALL_SUCCESS, true, true},
                        {CallBackStatus::CALL_SUCCESS, false, false},
                        {CallBackStatus::CALL_CANCEL, true, false},
                        {CallBackStatus::CALL_LOADFALIED, true, false},
                        {std::nullopt, true, false}};
  for (const Case& c : cases) {
    android.VideoAnswer = c.answer;
    // Held in an optional so that the owner can be destroyed between the request and its answer.
    auto owner = std::make_optional<Tracked>();
    bool rewarded = false;
    Adverts::ShowVideo(&*owner, [&] { rewarded = true; });
    EXPECT_FALSE(rewarded) << "the answer comes on a later frame";
    if (!c.ownerLives) owner.reset();
    Frames();
    EXPECT_EQ(rewarded, c.rewarded);
  }
}

TEST_F(Bridge, OtherOperationsPassThroughUnderTheirAndroidNames) {
  // Drops whatever was noted before, so that the indices below count from Vibrate.
  android.Calls.clear();
  bridge.Vibrate(30);
  bridge.DownloadApp("http://example.invalid/app");
  bridge.exitGame();
  bridge.SentTeaEvent("Open", {{"a", "1"}, {"b", ""}});
  bridge.SentTeaEvent("Empty", {});
  bridge.Login([](int, CallBackStatus) {});
  std::vector<std::string> methods;
  for (const auto& call : android.Calls) methods.push_back(call.method);
  EXPECT_THAT(methods, ElementsAre("vibrate", "OnDownloadApp", "exitGame", "sentTeaEvent", "sentTeaEvent", "onLogin"));
  EXPECT_THAT(android.Calls[1].arguments, IsEmpty());
  // The pairs are flattened into one string with a bar between the parts. An empty value is
  // written as be_null, which keeps keys and values alternating; an empty list gives an empty
  // string.
  EXPECT_EQ(android.Calls[3].arguments, (std::vector<BridgeValue>{std::string("Open"), std::string("a|1|b|be_null")}));
  EXPECT_EQ(android.Calls[4].arguments, (std::vector<BridgeValue>{std::string("Empty"), std::string()}));
  EXPECT_EQ(android.Calls[5].arguments, (std::vector<BridgeValue>{1}));
  EXPECT_EQ(bridge.GetChannel(), "") << "an Android side that gives no answer";
}

TEST(PlatformBridge, IpadIsToldFromTheDeviceModel) {
  // Leading spaces and case do not matter, and the first three letters decide: "ipa" passes while
  // "ip" is too short. A match further inside the name does not count.
  const std::pair<const char*, bool> cases[] = {{"iPad8,1", true},    {"  IPAD Pro ", true}, {"iPhone12,1", false},
                                                {"ipa", true},        {"ip", false},         {"", false},
                                                {"Pixel ipad", false}};
  for (const auto& [model, isIpad] : cases) EXPECT_EQ(PlatformComponentBase::IsIpad(model), isIpad) << model;
}

// Without an Android side, every advert succeeds inside the call.
TEST_F(Bridge, TheDefaultBackendAnswersAtOnce) {
  // Overrides nothing, so ShowAd runs the body that PlatformInterface itself provides.
  struct Quiet : PlatformInterface {};
  Quiet backend;
  // Registers the callback with the bridge, where the backend's answer then finds it; no frame is
  // run before the check.
  AskVideo(statuses);
  backend.ShowAd(AdsType::AT_RewardVideo, Adverts::kVideoPlacement);
  EXPECT_THAT(statuses, ElementsAre(1));
}

}  // namespace
}  // namespace Lumenfall
