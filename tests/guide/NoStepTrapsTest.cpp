#include <gmock/gmock.h>

#include <fmt/format.h>

#include "engine/widgets/Text.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "playtest/GuidePlayer.h"
#include "shell/GameEntry.h"
#include "shell/ui/UIExtension.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "ui/form/UGuiForm.h"
#include "ui/form/UIFormExtension.h"
#include "ui/guide/GuideHole.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

using testing::IsEmpty;

constexpr int kAldric = 1;
constexpr int kSecondHero = 2;

// Thrown from the guide player to stop it just before a tap.
struct StopHere {};

class NoStepTraps : public testing::Test {
 protected:
  NoStepTraps() {
    player.Start();
    player.TellTheStory();
  }

  // As if the guide had been played long ago: its chain is over and nothing of it is open.
  void SkipTheOpening() {
    GuideStage::Set(GuideStage::kRecruitedKey, 1);
    GuideStage::Set(GuideStage::kDone);
    if (UGuiForm* first = UIExtension::GetUIForm("Popup/TutorialUIForm")) first->Close();
    player.Frames();
  }

  void TapTab(const std::string& tab) {
    player.WaitUntil([] { return !GameEntry::UI->Tweening; }, "the page to come to rest");
    player.Tap(tab + "Tab/m_btnSelect");
  }

  int Points(int hero) const { return GameEntry::Character->GetCharacterSurplusTalentPoint(hero); }

  // Hires the hero unless it is hired, and raises it to the level.
  void Hire(int hero, int level) {
    CharacterComponent& heroes = *GameEntry::Character;
    if (!heroes.Get(hero)) heroes.HireCharacter(hero);
    while (heroes.Get(hero)->level < level) heroes.AddExp(hero, 1);
    player.Frames();
  }

  TestPlayer player{{.newPlayer = true}};
  GuidePlayer guide{player};
};

TEST(KillingTheGame, AtAnyStepOfTheOpeningLeavesAGameThatCanBePlayedOn) {
  for (int step = 1;; ++step) {
    SCOPED_TRACE(fmt::format("killed before tap {}", step));
    TestPlayer fresh{{.newPlayer = true}};
    fresh.Start();
    GuidePlayer follower(fresh);
    int taps = 0;
    std::string killedIn;
    follower.BeforeTap = [&](const std::string& popup, int) {
      if (++taps < step) return;
      killedIn = popup;
      throw StopHere{};
    };
    fresh.TellTheStory();
    try {
      follower.PlayToAutoFight();
      break;
    } catch (const StopHere&) {
    }
    SCOPED_TRACE(killedIn);
    const bool recruited = GuideStage::Has(GuideStage::kRecruitedKey);
    fresh.KillAndRestart();
    fresh.TellTheStory();
    fresh.Advance(2);
    GuidePlayer after(fresh);
    if (recruited) {
      EXPECT_EQ(after.OpenGuide(), nullptr);
      EXPECT_EQ(GuideStage::Current(), GuideStage::kDone);
      fresh.WaitUntil([] { return !GameEntry::UI->Tweening; }, "the page to come to rest");
      fresh.Tap("BattleTab/m_btnSelect");
      fresh.Advance(1);
      EXPECT_TRUE(fresh.Find("BattleTab/m_goOn").Active()) << "the battle tab does not answer";
    } else {
      // The guide starts again, and leads on whether or not the hero was hired just before the kill.
      fresh.WaitUntil([&] { return after.OpenGuide() != nullptr; }, "the guide to start again");
      for (int tap = 0; tap < 5 && !after.Shows("Tutorial2UIForm"); ++tap) {
        after.TapWhereGuidePoints();
        fresh.Advance(1);
      }
      EXPECT_TRUE(after.Shows("Tutorial2UIForm")) << "the guide does not lead on to the shop";
      EXPECT_EQ(GameEntry::Character->GetCharacterIdList().size(), 1u);
    }
    EXPECT_THAT(after.Faults, IsEmpty());
  }
}

// Killed while either talent guide shows, the game comes back with the guide over or ready to go on: whatever guide
// opens is followed to its end, and then the talent tree opens and closes and the battle tab answers.
TEST(KillingTheGame, DuringATalentGuideLeavesAGameThatCanBePlayedOn) {
  for (int step = 1;; ++step) {
    SCOPED_TRACE(fmt::format("killed before tap {}", step));
    TestPlayer fresh{{.newPlayer = true}};
    fresh.Start();
    fresh.TellTheStory();
    GuideStage::Set(GuideStage::kRecruitedKey, 1);
    GuideStage::Set(GuideStage::kDone);
    if (UGuiForm* first = UIExtension::GetUIForm("Popup/TutorialUIForm")) first->Close();
    CharacterComponent& heroes = *GameEntry::Character;
    heroes.HireCharacter(kAldric);
    while (heroes.Get(kAldric)->level < 3) heroes.AddExp(kAldric, 1);
    fresh.Frames();
    const auto tapTab = [&](const std::string& tab) {
      fresh.WaitUntil([] { return !GameEntry::UI->Tweening; }, "the page to come to rest");
      fresh.Tap(tab + "Tab/m_btnSelect");
    };

    GuidePlayer follower(fresh);
    int taps = 0;
    follower.BeforeTap = [&](const std::string&, int) {
      if (++taps >= step) throw StopHere{};
    };
    try {
      tapTab("Battle");
      tapTab("Heroes");
      follower.Follow("TalentTutorial", GuideStage::kDone, 1);
      follower.Follow("TalentTutorial1", GuideStage::kDone, 2);
      fresh.Tap("DowerUIForm/Close");
      follower.Follow("TalentTutorial", GuideStage::kDone, 1);
      follower.Follow("TalentTutorial1", GuideStage::kDone, 1);
      break;
    } catch (const StopHere&) {
    }
    fresh.KillAndRestart();
    fresh.Advance(2);
    GuidePlayer after(fresh);
    tapTab("Heroes");
    fresh.Advance(1);
    if (!after.OpenGuide()) fresh.Tap("btn_talent");
    // Each guide that opens is followed, and each talent popup left is closed.
    for (int round = 0; round < 8 && (after.OpenGuide() || fresh.Shows("DowerUIForm")); ++round) {
      if (after.OpenGuide()) {
        after.TapWhereGuidePoints();
      } else {
        fresh.Tap(fresh.Shows("DowerInfoUIForm") ? "DowerInfoUIForm/Close" : "DowerUIForm/Close");
      }
      fresh.Advance(1);
    }
    EXPECT_EQ(after.OpenGuide(), nullptr) << "the talent guides do not come to an end";
    EXPECT_FALSE(fresh.Shows("DowerUIForm")) << "the talent tree does not close";
    tapTab("Battle");
    fresh.Advance(1);
    EXPECT_TRUE(fresh.Find("BattleTab/m_goOn").Active()) << "the battle tab does not answer";
    EXPECT_THAT(after.Faults, IsEmpty());
  }
}

}  // namespace
}  // namespace Lumenfall

namespace Lumenfall {
namespace {

// The hire and the guide's note of it are saved in one frame; a save that has the first but not the second still leads
// on.
TEST_F(NoStepTraps, AHeroHiredWithoutTheGuidesNoteSkipsTheRecruitStep) {
  Hire(kAldric, 1);
  ASSERT_FALSE(GuideStage::Has(GuideStage::kRecruitedKey));
  player.KillAndRestart();
  guide.WaitForGuide("Tutorial1UIForm");
  EXPECT_EQ(GuideStage::Get(GuideStage::kRecruitedKey), 1);
  guide.TapWhereGuidePoints();
  guide.WaitForGuide("Tutorial2UIForm");
  EXPECT_EQ(GameEntry::Character->GetCharacterIdList().size(), 1u);
  EXPECT_THAT(guide.Faults, IsEmpty());
}

// The wear button answers a piece above the hero's level with a toast alone: the dimming lifts, and the battle tab
// still moves the guide on.
TEST_F(NoStepTraps, AWearStepThatCannotBeDoneLetsThePlayerOut) {
  guide.BeforeTap = [](const std::string& popup, int) {
    if (popup == "Tutorial4UIForm") throw StopHere{};
  };
  try {
    guide.PlayToAutoFight();
  } catch (const StopHere&) {
  }
  guide.BeforeTap = nullptr;
  const int64_t piece = GameEntry::Bag->GetBagItems().front().ItemId;
  GameEntry::Equip->GetEquip(piece)->Level = 99;
  guide.TapWhereGuidePoints();
  EXPECT_EQ(player.TextOf("TipUIForm"), "Your hero is not experienced enough to wear this yet.");
  player.Advance(GuideHole::kGraceSeconds + 0.5f);
  EXPECT_EQ(guide.PointedAt(), nullptr) << "the screen stays dimmed around a button that does nothing";
  player.TapAt({0, 600});  // On the details' dimming, above them.
  player.WaitUntil([&] { return !player.Shows("EquipPropertyView"); }, "the details to close");
  TapTab("Battle");
  guide.WaitForGuide("SelectForceTutorialUIForm");
  EXPECT_THAT(guide.Faults, IsEmpty());
}

// A player who leaves the battle page while the first fight runs finds the collect step waiting on coming back.
TEST_F(NoStepTraps, AFirstFightThatEndsOnAnotherPageBringsTheCollectStepOnTheWayBack) {
  guide.BeforeTap = [](const std::string& popup, int) {
    if (popup == "Tutorial5UIForm") throw StopHere{};
  };
  try {
    guide.PlayToAutoFight();
  } catch (const StopHere&) {
  }
  guide.BeforeTap = nullptr;
  guide.TapWhereGuidePoints();
  player.WaitUntil([&] { return guide.OpenGuide() == nullptr; }, "the set-out step to end");
  TapTab("Heroes");
  player.WaitUntil([] { return GuideStage::Has(GuideStage::kBattleFoughtKey); }, "the first fight to end", 120);
  player.Advance(1);
  EXPECT_EQ(guide.OpenGuide(), nullptr) << "the collect step opens over a page without the result";
  TapTab("Battle");
  guide.WaitForGuide("Tutorial6UIForm");
  ASSERT_NE(guide.PointedAt(), nullptr);
  EXPECT_EQ(guide.PointedAt()->Name(), "btn_collect");
  guide.TapWhereGuidePoints();
  player.WaitUntil([&] { return guide.PointedAt() && guide.PointedAt()->IsWithin(player.Find("ShopTab")); },
                   "the guide to point at the shop tab");
  EXPECT_THAT(guide.Faults, IsEmpty());
}

// The talent button opens the tree of the hero who is selected: the guide runs for that hero when it can open its own
// tree and has the point to spend.
TEST_F(NoStepTraps, TheTalentGuideRunsForAnotherSelectedHeroWhoCanOpenItsTree) {
  SkipTheOpening();
  Hire(kAldric, 1);
  Hire(kSecondHero, 2);
  TapTab("Heroes");
  player.Tap("Hero1/m_btnHero");
  Hire(kAldric, 2);
  const int points = Points(kSecondHero);
  ASSERT_GT(points, 0);
  TapTab("Battle");
  TapTab("Heroes");
  guide.Follow("TalentTutorial", GuideStage::kDone, 1);
  guide.Follow("TalentTutorial1", GuideStage::kDone, 2);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent1Key), GuideStage::kTalentOver);
  EXPECT_EQ(Points(kSecondHero), points - 1) << "the point goes to the hero whose tree opened";
  EXPECT_THAT(guide.Faults, IsEmpty());
}

// A selected hero that cannot open its tree lets the guide wait, not give up: it comes with the next visit of the hero
// page at which it can run.
TEST_F(NoStepTraps, TheTalentGuideWaitsWhileAHeroWithoutATreeIsSelected) {
  SkipTheOpening();
  Hire(kAldric, 1);
  Hire(kSecondHero, 1);
  TapTab("Heroes");
  player.Tap("Hero1/m_btnHero");
  Hire(kAldric, 2);
  ASSERT_GT(Points(kAldric), 0);
  TapTab("Battle");
  TapTab("Heroes");
  player.Advance(1);
  EXPECT_EQ(guide.OpenGuide(), nullptr);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent1Key), GuideStage::kTalentAsked)
      << "still asked for, neither given up nor left half-way";
  player.Tap("Hero0/m_btnHero");
  TapTab("Battle");
  player.Advance(1);
  EXPECT_TRUE(player.Find("BattleTab/m_goOn").Active()) << "the guide stands in the way";
  TapTab("Heroes");
  guide.Follow("TalentTutorial", GuideStage::kDone, 1);
  guide.Follow("TalentTutorial1", GuideStage::kDone, 2);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent1Key), GuideStage::kTalentOver);
  EXPECT_THAT(guide.Faults, IsEmpty());
}

// However long the tree takes to load, the guide waits for it.
TEST_F(NoStepTraps, TheTalentGuideWaitsForATreeThatOpensLate) {
  SkipTheOpening();
  Hire(kAldric, 1);
  TapTab("Heroes");
  Hire(kAldric, 2);
  TapTab("Heroes");
  guide.WaitForGuide("TalentTutorial");
  GameEntry::Resource->SetLatency(3);
  guide.TapWhereGuidePoints();
  player.Advance(2);
  EXPECT_TRUE(guide.Shows("TalentTutorial")) << "given up before the tree came";
  guide.WaitForGuide("TalentTutorial1");
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent1Key), GuideStage::kTalentShowing);
  EXPECT_THAT(guide.Faults, IsEmpty());
}

// Killed at either step of the skill guide, the game asks for it again at the next visit of the hero page.
class KilledInTheSkillGuide : public NoStepTraps, public testing::WithParamInterface<int> {};

TEST_P(KilledInTheSkillGuide, AsksForItAgainAtTheNextVisitOfTheHeroPage) {
  SkipTheOpening();
  GuideStage::Set(GuideStage::kTalent1Key, GuideStage::kTalentOver);
  Hire(kAldric, 3);
  int taps = 0;
  guide.BeforeTap = [&](const std::string&, int) {
    if (++taps == GetParam()) throw StopHere{};
  };
  TapTab("Battle");
  TapTab("Heroes");
  try {
    guide.Follow("TalentTutorial", GuideStage::kDone, 1);
    guide.Follow("TalentTutorial1", GuideStage::kDone, 1);
    FAIL() << "the skill guide ended before the kill";
  } catch (const StopHere&) {
  }
  ASSERT_EQ(GuideStage::Get(GuideStage::kTalent2Key), GuideStage::kTalentShowing);
  player.KillAndRestart();
  player.Advance(2);
  GuidePlayer after(player);
  TapTab("Battle");
  TapTab("Heroes");
  after.Follow("TalentTutorial", GuideStage::kDone, 1);
  after.Follow("TalentTutorial1", GuideStage::kDone, 1);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent2Key), GuideStage::kTalentOver);
  EXPECT_THAT(after.Faults, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(AtEitherStep, KilledInTheSkillGuide, testing::Values(1, 2));

// The first talent guide comes first and the skill guide waits until the tree closes, with a point still to spend.
TEST_F(NoStepTraps, AHeroThatJumpsToLevelThreeWithTwoPointsGetsBothTalentGuidesInTurn) {
  SkipTheOpening();
  Hire(kAldric, 3);
  ASSERT_GE(Points(kAldric), 2);
  TapTab("Battle");
  TapTab("Heroes");
  guide.Follow("TalentTutorial", GuideStage::kDone, 1);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent1Key), GuideStage::kTalentShowing);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent2Key), GuideStage::kTalentPutOff);
  guide.Follow("TalentTutorial1", GuideStage::kDone, 2);
  player.Tap("DowerUIForm/Close");
  guide.Follow("TalentTutorial", GuideStage::kDone, 1);
  guide.Follow("TalentTutorial1", GuideStage::kDone, 1);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent2Key), GuideStage::kTalentOver);
  EXPECT_THAT(guide.Faults, IsEmpty());
}

TEST_F(NoStepTraps, AHeroAtLevelThreeWithNoPointNeverGetsTheSkillGuide) {
  SkipTheOpening();
  Hire(kAldric, 3);
  while (Points(kAldric) > 0) GameEntry::Character->AddTalentTreePoint(kAldric);
  TapTab("Battle");
  TapTab("Heroes");
  player.Advance(1);
  EXPECT_EQ(guide.OpenGuide(), nullptr);
  EXPECT_EQ(GuideStage::Get(GuideStage::kTalent2Key), GuideStage::kTalentOver);
}

TEST_F(NoStepTraps, TheFirstVisitHintClosesOnTheFirstReleaseWherever) {
  SkipTheOpening();
  UIExtension::OpenPopup("TutorialFirstOpen", std::string("Melt pieces here."));
  player.WaitFor("TutorialFirstOpen");
  EXPECT_EQ(player.TextOf("TutorialFirstOpen/Bubble"), "Melt pieces here.");
  player.TapAt({-360, 640});
  player.Frames(2);
  EXPECT_FALSE(player.Shows("TutorialFirstOpen"));
}

struct TapPrompt {
  const char* popup;
  const char* prompt;
};

void PrintTo(const TapPrompt& prompt, std::ostream* out) { *out << prompt.popup; }

class TheTapPrompt : public NoStepTraps, public testing::WithParamInterface<TapPrompt> {};

// The line that asks for a tap fades out over a second and back over the next, again and again.
TEST_P(TheTapPrompt, FadesOutAndBackEverySecond) {
  SkipTheOpening();
  UIExtension::OpenPopup(GetParam().popup, std::string("Melt pieces here."));
  player.WaitFor(GetParam().popup);
  const auto alpha = [&] { return player.Find(GetParam().prompt).Require<Text>().Alpha(); };
  const float shown = alpha();
  ASSERT_GT(shown, 0.5f);
  // Seconds since it opened, and the share of its alpha that it shows then.
  float opened = 0;
  for (const auto& [at, share] : {std::pair{0.5f, 0.5f}, {1.0f, 0.0f}, {1.5f, 0.5f}, {2.0f, 1.0f}, {3.0f, 0.0f}}) {
    player.Advance(at - opened);
    opened = at;
    EXPECT_NEAR(alpha(), shown * share, 0.1f) << at << " s after it opened";
  }
}

INSTANTIATE_TEST_SUITE_P(OfBothPopups, TheTapPrompt,
                         testing::Values(TapPrompt{"TutorialFirstOpen", "TutorialFirstOpen/text_click"},
                                         TapPrompt{"Tutorial7UIForm", "Tutorial7UIForm/text_click"}));

}  // namespace
}  // namespace Lumenfall
