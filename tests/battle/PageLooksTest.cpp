/*
 * Drives the battle page through a whole adventure run and a whole tower run, stopping at each
 * stage to check that no text overflows and, on request, to save a screenshot. The single test
 * relies on its order: every sight is reached from the state that the one before it left.
 */
#include <cstdlib>
#include <filesystem>

#include "BattlePage.h"

namespace Lumenfall {
namespace {

using testing::IsEmpty;

// Walks a slot and the tower through everything that they show, and every popup of the page, at each screen height.
// Nothing may overflow its place; with LUMENFALL_SHOTS naming a folder, each sight is also saved there to be looked at.
class PageLooks : public BattlePage, public testing::WithParamInterface<int> {
 protected:
  // GetParam is static in GoogleTest, so it can be called here although the WithParamInterface
  // base is constructed after BattlePage.
  PageLooks() : BattlePage(PixelSize{750, GetParam()}) {}

  void Look(const std::string& sight) {
    player.Frames();
    EXPECT_THAT(player.OverflowingTexts(), IsEmpty()) << sight;
    if (const char* folder = std::getenv("LUMENFALL_SHOTS")) {
      std::filesystem::create_directories(folder);
      player.Screenshot(fmt::format("{}/{}_{}.png", folder, GetParam(), sight));
    }
  }
  void LookAtPopup(const std::string& popup) {
    player.WaitFor(popup);
    player.Advance(0.5f);
    Look(popup);
    player.Tap(popup + "/Close");
    player.Advance(0.5f);
  }
  // Waits for a part rather than a fixed time, as the length of a fight is not known beforehand.
  void WaitUntilShown(int slot, const std::string& part) {
    player.WaitUntil([&] { return player.Shows(In(slot, part)); }, part, kLongestRun);
  }
};

TEST_P(PageLooks, EverySightOfASlotAndEveryPopup) {
  Reach(kAldric, 2);
  SetLevel(kAldric, kStrongLevel);
  player.QuitAndRestart();
  OpenBattlePage();
  Look("Idle_NoHero");
  TapIn(1, "m_btnSelectHero");
  LookAtPopup("SelectHeroUIForm");
  Seat(1);
  Look("Idle");
  TapIn(1, "btn_break");
  LookAtPopup("AreaSelectUIForm");
  player.Tap(In(1, "Enemies/EnemyIconItem"));
  LookAtPopup("EnemyInfoUIForm");
  TapIn(1, "btn_speed");
  LookAtPopup("BattleTimeSpeedUpUIForm");

  Go(1);
  WaitUntilShown(1, "battleLoading");
  Look("Loading");
  WaitUntilShown(1, "levelView");
  // Moves on from the moment the part appears, so that the sight is taken in the middle of the
  // walk.
  player.Advance(0.75f);
  Look("Walking");
  WaitUntilShown(1, "startFight");
  player.Advance(0.3f);
  Look("Intro");
  WaitUntilShown(1, "enemyPanel");
  player.Advance(1.3f);
  Look("Fighting");
  WaitUntilShown(1, "otherEventView");
  player.Advance(0.8f);
  Look("Event");
  WaitForResult(1);
  player.Advance(0.5f);
  Look("Result");
  Collect(1);

  // Slot 0 is the tower, which is scrolled into view first.
  player.ScrollTo(In(0, "go_btn"));
  Look("Tower_NoHero");
  Seat(0);
  Look("Tower_Idle");
  TapIn(0, "refreshBtn");
  LookAtPopup("BattleRefreshTowerUIForm");
  TapIn(0, "btn_break");
  LookAtPopup("BattleEffectAddUIForm");
  Go(0);
  WaitUntilShown(0, "enemyPanel");
  player.Advance(1.3f);
  Look("Tower_Fighting");
  WaitForResult(0);
  player.Advance(0.5f);
  Look("Tower_Result");
}

// The height is part of each screenshot's name, so the two runs do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Heights, PageLooks, testing::Values(1334, 1666));

}  // namespace
}  // namespace Lumenfall
