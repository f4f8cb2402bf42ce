/*
 * Plays the popups of the battle page with the pointer and checks what they show against the
 * game's tables, stored records and fixed texts. A test prepares progress or stored values first,
 * opens the page, seats a hero where it needs one, and then taps through to the chapter picker,
 * the enemy's info, the speed-up or the result.
 */
#include "BattlePage.h"
#include "data/CacheDataTableComponent.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace Lumenfall {
namespace {

using testing::ElementsAre;

class BattlePopups : public BattlePage {
 protected:
  std::vector<std::string> ListedChapters() const {
    std::vector<std::string> chapters;
    // Relies on FindAll giving the rows in their order on the list; the tests below use a position
    // in this result as the index in AreaItem[n].
    for (const Node* row : player.FindAll("AreaItem/numText")) chapters.push_back(row->Get<Text>()->GetText());
    return chapters;
  }
  // The picture of each face's frame at `path`, in order.
  std::vector<std::string> FramesAt(const std::string& path) const {
    std::vector<std::string> frames;
    for (const Node* frame : player.FindAll(path)) {
      frames.push_back(frame->Get<Image>()->GetSprite()->name);
    }
    return frames;
  }
  // A chapter's monsters in the enemy's frame, then its boss in the boss's.
  static std::vector<std::string> FramesOf(int chapterId) {
    // A chapter with three monsters, for example, gives frame_enemy three times and then
    // frame_boss.
    std::vector<std::string> frames(GameEntry::MyCDT->GetStageDataRowById(chapterId)->Monster.size(), "frame_enemy");
    frames.emplace_back("frame_boss");
    return frames;
  }
};

TEST_F(BattlePopups, ThePickerListsEveryReachedChapterLatestFirstButTheSlotsOwn) {
  constexpr int kSefa = 2;
  Reach(kAldric, 5);
  Hire(kSefa);
  Reach(kSefa, 3);
  OpenBattlePage();
  // Takes the second idle hero, Sefa, whose latest chapter is 3. The picker still offers 4 and 5,
  // which only Aldric has reached, and leaves out 3.
  Seat(1, 1);
  ASSERT_EQ(SlotOf(1).ChapterId(), 3);
  TapIn(1, "btn_break");
  player.WaitFor("AreaItem");
  EXPECT_THAT(ListedChapters(), ElementsAre("5", "4", "2", "1"));
  EXPECT_FALSE(player.Shows("AreaSelectUIForm/Tips"));

  // Rows count from 0, so this is chapter 4.
  player.Tap("AreaItem[1]/Choose");
  player.Advance(1);
  EXPECT_FALSE(player.Shows("AreaSelectUIForm"));
  EXPECT_EQ(SlotOf(1).ChapterId(), 4);
}

TEST_F(BattlePopups, TheSlotAndThePickerListAChaptersEnemiesAlikeWithTheBossFramed) {
  Reach(kAldric, 3);
  OpenBattlePage();
  Seat(1);
  EXPECT_EQ(FramesAt(In(1, "Enemies/EnemyIconItem/frame")), FramesOf(SlotOf(1).ChapterId()));

  TapIn(1, "btn_break");
  player.WaitFor("AreaItem");
  const std::vector<std::string> chapters = ListedChapters();
  // An empty list would let the loop below pass without comparing anything.
  ASSERT_FALSE(chapters.empty());
  for (std::size_t row = 0; row < chapters.size(); ++row) {
    EXPECT_EQ(FramesAt("AreaItem[" + std::to_string(row) + "]/frame"), FramesOf(std::stoi(chapters[row])))
        << chapters[row];
  }
}

TEST_F(BattlePopups, AnEnemyOnTheListShowsTheChaptersLowestLevel) {
  Reach(kAldric, 2);
  OpenBattlePage();
  Seat(1);
  player.Tap(In(1, "Enemies/EnemyIconItem"));
  player.WaitFor("EnemyInfoUIForm");
  EXPECT_EQ(player.TextOf("EnemyInfoUIForm/levelText"), "Level 4");
}

TEST_F(BattlePopups, TheSpeedUpPopupCountsDownTheStoredTime) {
  BattleSpeedUpTimeData::StoreSeconds(1, 600);
  OpenBattlePage();
  TapIn(1, "btn_speed");
  player.WaitFor("BattleTimeSpeedUpUIForm");
  EXPECT_EQ(player.TextOf("residueTxt"), "Time left 09:59");
  player.Advance(1);
  EXPECT_EQ(player.TextOf("residueTxt"), "Time left 09:58");
}

TEST_F(BattlePopups, ASecondVideoAddsTenMinutesUpToAnHour) {
  OpenBattlePage();
  // 500 has room for the whole ten minutes, while 3300 + 600 would be 3900 and stops at 3600.
  for (const int stored : {500, 3300}) {
    BattleSpeedUpTimeData::StoreSeconds(1, stored);
    player.QuitAndRestart();
    OpenBattlePage();
    TapIn(1, "btn_speed");
    player.WaitFor("BattleTimeSpeedUpUIForm");
    // The slot's own countdown goes on meanwhile.
    const int left = BattleSpeedUpTimeData::SecondsLeft(1);
    ASSERT_GT(left, stored - 5);
    player.Tap("BattleTimeSpeedUpUIForm/Video");
    EXPECT_EQ(BattleSpeedUpTimeData::SecondsLeft(1), std::min(left + 600, 3600)) << stored;
    player.Advance(1);
  }
}

TEST_F(BattlePopups, TheResultShowsTheTowerRewardOnEveryFifthLayerOnly) {
  for (const auto& [layer, shows] : {std::pair{14, false}, {15, true}}) {
    BattleTowerData tower;
    tower.TowerLayer = layer;
    tower.Store();
    player.QuitAndRestart();
    OpenBattlePage();
    // A hero seated in the first round can still be there after the restart, and a taken slot
    // needs no second choice.
    if (SlotOf(0).CharacterId() == 0) Seat(0);
    Go(0);
    WaitForStep(0, 1);
    TapIn(0, "btn_break");
    ASSERT_TRUE(ShowsResult(0));
    EXPECT_EQ(player.Shows(In(0, "towerBuff")), shows) << layer;
    Collect(0);
  }
}

}  // namespace
}  // namespace Lumenfall
