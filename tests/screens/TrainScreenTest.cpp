/*
 * Plays the training form, where a hero hands in equipment to complete a suit. The fixture sets
 * the hero's level and opens the form directly, and the tests give the pieces beforehand so that
 * the form finds them when it opens. One test completes a whole suit and looks for it again after
 * a restart; the others cover pieces that must not be offered and the hint of the first opening.
 */
#include <array>

#include "engine/widgets/Text.h"
#include "screens/FurnaceScreens.h"
#include "screens/train/TrainUIFormData.h"
#include "shell/GameEntry.h"
#include "shell/ui/UIExtension.h"
#include "state/character/CharacterComponent.h"
#include "state/train/TrainComponent.h"

namespace Lumenfall {
namespace {

using testing::HasSubstr;

constexpr int kWardenSuit = 11;
constexpr int kWardenLevel = 10;
// The position in this array is also the index of the part in the suit's row, which the hand-in
// loop relies on.
constexpr std::array kWardenParts{10102004, 10402004, 10602004, 11002004};

class TrainingForm : public FurnaceScreens {
 protected:
  // Call it before Open. The level is written straight into the hero's record and then saved, with
  // no play needed to reach it.
  void SetHeroLevel(int level) {
    GameEntry::Character->Get(kHero)->level = level;
    GameEntry::Character->SaveData(kHero);
  }
  void Open() {
    UIExtension::OpenPopup("TrainUIForm", TrainUIFormData{kHero});
    player.WaitFor("TrainUIForm/TrainShowSuitItem");
    player.Advance(0.5f);
  }
  void Close() {
    player.Tap("TrainUIForm/Frame/Close");
    player.Advance(0.5f);
  }
  static std::string Part(int index) {
    return "TrainShowSuitItem[0]/TrainShowEquipMentItem[" + std::to_string(index) + "]";
  }
  // The part is tapped first because that fills the grid; the first candidate in it is then taken.
  // It needs a part for which a fitting piece is held.
  void HandIn(int part) {
    player.Tap(Part(part));
    player.Tap("TrainUIForm/EquipGridItem[0]");
    player.WaitFor("EquipPropertyView/m_btnSelect");
    player.Tap("EquipPropertyView/m_btnSelect");
    player.Advance(0.5f);
  }
};

TEST_F(TrainingForm, ASuitCompletedThroughItsPartsStaysCompleted) {
  SetHeroLevel(kWardenLevel);
  for (const int part : kWardenParts) GivePiece(part, kWardenLevel);
  Open();
  // Finds the text again on each call, so the colour is the current one before and after the suit
  // is complete.
  const auto bonusColor = [this] {
    return player.Find("TrainShowSuitItem[0]/m_txtPropertiesDesc").Require<Text>().GetColor();
  };
  EXPECT_FALSE(player.Shows("TrainShowSuitItem[0]/m_goEnable"));
  EXPECT_EQ(bonusColor(), Color::Hex(0x9F8E72));
  for (int part = 0; part < static_cast<int>(kWardenParts.size()); ++part) {
    EXPECT_TRUE(player.Shows(Part(part) + "/m_goAdd")) << part;
    HandIn(part);
    EXPECT_TRUE(player.Shows(Part(part) + "/m_goEquipment")) << part;
  }
  EXPECT_TRUE(player.Shows("TrainShowSuitItem[0]/m_goEnable"));
  EXPECT_EQ(bonusColor(), Color::Hex(0x6666BC));
  EXPECT_THAT(player.TextOf("TrainShowSuitItem[0]/m_txtName"), HasSubstr("(4/4)"));
  EXPECT_TRUE(player.Shows("TrainUIForm/m_txtEmptyEquipTip"));
  // The pieces handed in have left the bag: no id remains in it.
  EXPECT_THAT(BagIds(), testing::Each(0));

  KillAndRestart();
  EXPECT_TRUE(GameEntry::MyTrain->IsFinishedTrain(kHero, kWardenSuit));
  Open();
  EXPECT_TRUE(player.Shows("TrainShowSuitItem[0]/m_goEnable"));
  EXPECT_THAT(Misplaced(), testing::IsEmpty());
}

TEST_F(TrainingForm, AHeroBelowTheSuitsLevelIsOfferedNothing) {
  // Level 9 against a suit of level 10. The piece itself fits, so the hero's level alone rules it
  // out.
  SetHeroLevel(kWardenLevel - 1);
  GivePiece(kWardenParts[0], kWardenLevel);
  Open();
  EXPECT_FALSE(player.Shows(Part(0) + "/m_goAdd"));
  player.Tap(Part(0));
  EXPECT_FALSE(player.Shows("TrainUIForm/EquipGridItem"));
  EXPECT_TRUE(player.Shows("TrainUIForm/m_txtEmptyEquipTip"));
}

TEST_F(TrainingForm, APieceOfAnotherLevelIsNoCandidate) {
  // Hero and piece are both at level 20, so the hero is high enough and it is the piece's level
  // that does not match the suit's 10.
  SetHeroLevel(kWardenLevel + 10);
  GivePiece(kWardenParts[0], kWardenLevel + 10);
  Open();
  EXPECT_FALSE(player.Shows(Part(0) + "/m_goAdd"));
  player.Tap(Part(0));
  EXPECT_FALSE(player.Shows("TrainUIForm/EquipGridItem"));
}

TEST_F(TrainingForm, OnlyTheFirstOpeningShowsTheHint) {
  Open();
  EXPECT_TRUE(player.Shows("TrainUIForm/firstOpen"));
  player.Tap("TrainUIForm/firstOpen");
  EXPECT_FALSE(player.Shows("TrainUIForm/firstOpen"));
  // The form is closed and opened again in the same run, so this covers reopening and not a
  // restart.
  Close();
  Open();
  EXPECT_FALSE(player.Shows("TrainUIForm/firstOpen"));
}

}  // namespace
}  // namespace Lumenfall
