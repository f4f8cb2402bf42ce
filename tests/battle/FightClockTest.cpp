#include <map>
#include <vector>

#include "BattlePage.h"
#include "battle/views/fighter/BarView.h"
#include "battle/views/fighter/RoleView.h"
#include "battle/views/slot/OtherEventView.h"
#include "data/rows/StageRows.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "framework/data/DataTableComponent.h"
#include "support/TestEngine.h"

namespace Lumenfall {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The steps between one and the next.
std::vector<int> Gaps(const std::vector<int>& steps) {
  std::vector<int> gaps;
  for (size_t i = 1; i < steps.size(); ++i) gaps.push_back(steps[i] - steps[i - 1]);
  return gaps;
}

// The first slot with its hero, showing its fight panel while no run goes on.
class ShownFight : public BattlePage {
 protected:
  ShownFight() {
    OpenBattlePage();
    Seat(1);
    SlotOf(1).GetNode().Find("panle_battle")->SetActive(true);
  }
};

// The real fighter views of the first slot, with fighters that the test builds as it wants them. The hero's clock
// runs only when the test steps it; the enemy stands still.
class FightClock : public ShownFight {
 protected:
  static constexpr int kStepsPerSecond = 50;

  FightClock() {
    for (RoleView* view : {&hero, &foe}) view->SetEnabled(false);
    Build(foe, {{"Hp", 1e6f}});
  }

  RoleView& View(const char* side) const { return *player.Find(In(1, side)).GetInChildren<RoleView>(); }

  // These attributes, full health and mana, no skills, buffs or shield; and the fight begins.
  static void Build(RoleView& view, const std::map<std::string, float>& attributes) {
    AttackModel& model = view.Model();
    model.SkillControl.RemoveAllSkills();
    model.BuffControl.RemoveAllBuff();
    model.ResetShield();
    model.ClearOrigin();
    for (const std::string_view name : AttackModel::ALL_PROPERTIES) model.SetProperty(name, 0);
    for (const auto& [name, value] : attributes) model.SetProperty(name, value);
    model.MaxHp = model.Hp;
    model.MaxMp = model.Mp;
    model.MarkOriginProperties();
    view.StartBattle();
  }

  void SpeedUp() {
    TapIn(1, "btn_speed");
    player.WaitFor("BattleTimeSpeedUpUIForm");
    player.Tap("BattleTimeSpeedUpUIForm/Video");
    player.Advance(1);
    ASSERT_EQ(SlotOf(1).Speed(), 2);
  }

  // Runs the hero's clock for this many fixed steps; the steps, from 1, at which `happened` became true anew.
  template <class Seen>
  std::vector<int> Run(int steps, Seen happened) {
    std::vector<int> at;
    for (int step = 1; step <= steps; ++step) {
      const auto before = happened.Read();
      hero.RunClock();
      if (happened.Changed(before)) at.push_back(step);
    }
    return at;
  }

  // A blow on the enemy, or a rise of the hero's health.
  struct Strikes {
    RoleView& foe;
    float Read() const { return foe.Model().Hp; }
    bool Changed(float before) const { return foe.Model().Hp < before; }
  };
  struct Regains {
    RoleView& hero;
    float Read() const { return hero.Model().Hp; }
    bool Changed(float before) const { return hero.Model().Hp > before; }
  };

  RoleView& hero = View("role");
  RoleView& foe = View("enemy");
};

struct AttackCase {
  float atkSpeed;
  float haste;
  bool spedUp;
  int stepsBetween;
};

class AttackInterval : public FightClock, public testing::WithParamInterface<AttackCase> {};

TEST_P(AttackInterval, TheHeroStrikesOnceEachInterval) {
  const AttackCase c = GetParam();
  if (c.spedUp) SpeedUp();
  Build(hero, {{"Hp", 100}, {"Physics", 10}, {"AtkSpeed", c.atkSpeed}, {"Haste", c.haste}});
  const std::vector<int> strikes = Run(10 * kStepsPerSecond, Strikes{foe});
  ASSERT_THAT(strikes, SizeIs(testing::Ge(3u)));
  EXPECT_EQ(strikes.front(), 1) << "a new view strikes at once";
  EXPECT_THAT(Gaps(strikes), Each(c.stepsBetween));
}

// At 50 steps a second: the countdown of 1 / AtkSpeed, shortened by haste and the speed-up, and the striking step.
// The pause after a blow, 0.3 s, holds a faster attacker back and is not shortened by haste.
INSTANTIATE_TEST_SUITE_P(FixedSteps, AttackInterval,
                         testing::Values(AttackCase{2, 0, false, 26}, AttackCase{2, 0.5f, false, 18},
                                         AttackCase{2, 0, true, 14}, AttackCase{1, 0, false, 51},
                                         AttackCase{5, 0, false, 16}, AttackCase{5, 1, false, 16}));

// The same clock at normal speed, and sped up by a video.
class FightClockAtSpeed : public FightClock, public testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    if (GetParam()) SpeedUp();
  }
  // Steps in a second of battle time.
  int Second() const { return GetParam() ? kStepsPerSecond / 2 : kStepsPerSecond; }
};

TEST_P(FightClockAtSpeed, HealthAndManaComeBackEveryTwoSecondsOfBattleTime) {
  Build(hero, {{"Hp", 1000}, {"Mp", 100}, {"HpRecover", 10}, {"MpRecover", 5}});
  hero.Model().Hp = 500;
  hero.Model().Mp = 0;
  // The countdown, and the step that regenerates.
  const int period = 2 * Second() + 1;
  EXPECT_THAT(Run(3 * period, Regains{hero}), ElementsAre(1, 1 + period, 1 + 2 * period));
  EXPECT_EQ(hero.Model().Hp, 530);
  EXPECT_EQ(hero.Model().Mp, 15);
}

TEST_P(FightClockAtSpeed, TheShieldBarShrinksBy2PercentASecondWhileTheShieldStays) {
  BarView& bar = *player.Find(In(1, "HeroHealth")).GetInChildren<BarView>();
  Build(hero, {{"Hp", 1000}});
  hero.Model().SetShield(300);
  ASSERT_EQ(bar.ShieldValue(), 300);
  struct Shrinks {
    BarView& bar;
    float Read() const { return bar.ShieldValue(); }
    bool Changed(float before) const { return bar.ShieldValue() < before; }
  };
  const int period = Second() + 1;
  EXPECT_THAT(Run(3 * period, Shrinks{bar}), ElementsAre(1, 1 + period, 1 + 2 * period));
  EXPECT_EQ(bar.ShieldValue(), 300 - 3 * 20);
  EXPECT_EQ(hero.Model().Shield(), 300);
}

TEST_P(FightClockAtSpeed, AStunnedHeroStrikesAgainOnceTheStunIsOver) {
  constexpr int kStunForOneSecond = 500101;
  Build(hero, {{"Hp", 100}, {"Physics", 10}, {"AtkSpeed", 2}});
  hero.Model().BuffControl.AddBuff(kStunForOneSecond);
  ASSERT_TRUE(hero.Model().BuffControl.IsStunned());
  const std::vector<int> strikes = Run(Second() + 10, Strikes{foe});
  ASSERT_THAT(strikes, SizeIs(1u));
  EXPECT_GT(strikes.front(), Second());
  EXPECT_LE(strikes.front(), Second() + 2);
}

INSTANTIATE_TEST_SUITE_P(SpedUpOrNot, FightClockAtSpeed, testing::Bool());

// The fade of a fallen fighter takes a second, sped up or not, and only then is the run over.
class DeathFade : public BattlePage, public testing::WithParamInterface<bool> {};

TEST_P(DeathFade, TheRunEndsOnceTheFallenHeroHasFaded) {
  SetLevel(kAldric, kStrongLevel);
  OpenBattlePage();
  Seat(1);
  if (GetParam()) {
    TapIn(1, "btn_speed");
    player.WaitFor("BattleTimeSpeedUpUIForm");
    player.Tap("BattleTimeSpeedUpUIForm/Video");
    player.Advance(1);
  }
  Go(1);
  WaitForStep(1, 1);
  RoleView& hero = *player.Find(In(1, "role")).GetInChildren<RoleView>();
  const Image& picture = *player.Find(In(1, "role")).GetInChildren<Image>();
  hero.Model().Hp = 0;
  hero.TrapAttackCallback(1, hero.Model(), 0, 0);
  player.Advance(0.5f);
  EXPECT_GT(picture.Alpha(), 0) << "fading";
  EXPECT_LT(picture.Alpha(), 1);
  EXPECT_FALSE(ShowsResult(1));
  player.Advance(0.4f);
  EXPECT_FALSE(ShowsResult(1));
  player.Advance(0.2f);
  EXPECT_TRUE(ShowsResult(1));
  EXPECT_EQ(picture.Alpha(), 1);
}

INSTANTIATE_TEST_SUITE_P(AtBothSpeeds, DeathFade, testing::Bool());

// A stage event played by the real event bar on the hero of the first slot.
class EventBar : public FightClock {
 protected:
  EventBar() { Build(hero, {{"Hp", 1000}, {"Mp", 100}}); }

  OtherEventView& Bar() const { return *SlotOf(1).GetNode().Find("otherEventView")->GetInChildren<OtherEventView>(); }
  // Shows the bar and plays the event of the second step of the first chapter, with this draw for a random pick.
  void Play(int eventId, int draw = 0) {
    Bar().SetActive(true);
    scripted = std::make_unique<ScriptedRandom>();
    scripted->integers = {draw};
    gold = Bar().OtherEvent(eventId, 1, 2);
  }

  int gold = 0;
  std::unique_ptr<ScriptedRandom> scripted;
};

TEST_F(EventBar, EachEventTakesEffectOnTheHeroWhenItsBarIsFull) {
  constexpr int kTrapWard = 600105;
  struct Case {
    int eventId;
    int draw;
    std::function<void(AttackModel&)> expect;
  };
  const auto hasBuff = [](int id) {
    return [id](AttackModel& model) { EXPECT_NE(model.BuffControl.Find(id), nullptr); };
  };
  for (const Case& c : {
           Case{201, 0, hasBuff(610002)},
           Case{201, 1, hasBuff(610004)},
           Case{201, 4, [](AttackModel& model) { EXPECT_EQ(model.Shield(), 150); }},
           Case{201, 5, hasBuff(kTrapWard)},
           Case{301, 0,
                [](AttackModel& model) {
                  EXPECT_EQ(model.Hp, 600 + 200);
                  EXPECT_EQ(model.Mp, 40);
                }},
           Case{401, 0, [](AttackModel& model) { EXPECT_EQ(model.Hp, 600 - 80); }},
       }) {
    SCOPED_TRACE(fmt::format("event {}, draw {}", c.eventId, c.draw));
    Build(hero, {{"Hp", 1000}, {"Mp", 100}});
    hero.Model().Hp = 600;
    hero.Model().Mp = 0;
    Play(c.eventId, c.draw);
    player.Advance(0.9f);
    EXPECT_EQ(hero.Model().Hp, 600) << "nothing before the bar is full";
    player.Advance(0.2f);
    c.expect(hero.Model());
    player.Advance(1.5f);
  }
}

TEST_F(EventBar, TheTrapWardKeepsTheTrapOff) {
  hero.Model().BuffControl.AddBuff(600105);
  hero.Model().Hp = 600;
  Play(401);
  player.Advance(2.5f);
  EXPECT_EQ(hero.Model().Hp, 600);
  EXPECT_FALSE(Bar().GetNode().Active()) << "the bar played to its end";
}

TEST_F(EventBar, GoldRisesAboveTheBarAndIsWorthTheLevelsGoldTimesTheDrawnWeight) {
  const auto& stage = *GameEntry::DataTable->GetDataTable<DRStage>()->GetDataRow(1);
  const int levelGold = GameEntry::DataTable->GetDataTable<DREnmeyLevel>()->GetDataRow(stage.RankSequence.at(1))->Gold;
  // The weights 0, 45, 30, 15, 10: a draw of 80 falls in the fourth.
  Play(501, 80);
  EXPECT_EQ(gold, 4 * levelGold);
  EXPECT_FALSE(player.Shows(In(1, "otherEventView/goldAdd")));
  player.Advance(1.1f);
  EXPECT_TRUE(player.Shows(In(1, "otherEventView/goldAdd")));
  EXPECT_EQ(player.TextOf(In(1, "otherEventView/goldAdd")), fmt::format("+{} gold", gold));
}

TEST_F(EventBar, SpedUpAnEventTakesEffectAfterHalfASecondAndEndsAfterOne) {
  SpeedUp();
  hero.Model().Hp = 600;
  Play(401);
  player.Advance(0.45f);
  EXPECT_EQ(hero.Model().Hp, 600);
  player.Advance(0.1f);
  EXPECT_EQ(hero.Model().Hp, 600 - 80);
  player.Advance(0.4f);
  EXPECT_TRUE(Bar().GetNode().Active());
  player.Advance(0.1f);
  EXPECT_FALSE(Bar().GetNode().Active());
}

}  // namespace
}  // namespace Lumenfall
