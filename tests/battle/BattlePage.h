#pragma once

#include <gmock/gmock.h>

#include <set>
#include <string>

#include "battle/BattleRecords.h"
#include "battle/views/slot/BattleSlot.h"
#include "framework/save/SettingComponent.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "state/property/PropertyComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {

// A player past the guides, who plays the battle page with the pointer. Hero 1 is hired; how strong the heroes are
// and how far they have come is set before the page is first shown.
class BattlePage : public testing::Test {
 protected:
  static constexpr int kAldric = 1;
  // Strong enough to pass the first chapters and the lowest layers of the tower.
  static constexpr int kStrongLevel = 40;
  static constexpr float kLongestRun = 600;

  explicit BattlePage(PixelSize screen = {750, 1334}) : player(PlayerOptions{.screen = screen}) {
    player.Start();
    player.TellTheStory();
    GuideStage::Set(GuideStage::kDone);
    GuideStage::Set(GuideStage::kRecruitedKey, 1);
    GuideStage::Set(GuideStage::kTalent1Key, GuideStage::kTalentOver);
    GuideStage::Set(GuideStage::kTalent2Key, GuideStage::kTalentOver);
    Hire(kAldric);
  }

  void Hire(int hero) { GameEntry::Character->HireCharacter(hero); }
  static CharacterData& Hero(int hero) {
    CharacterData* data = GameEntry::Character->Get(hero);
    if (!data) throw std::logic_error(fmt::format("hero {} is not hired", hero));
    return *data;
  }
  static void SetLevel(int hero, int level) {
    Hero(hero).level = level;
    GameEntry::Character->SaveAllData();
  }
  static void SetPower(int hero, int power) {
    Hero(hero).power = power;
    GameEntry::Character->SaveAllData();
  }
  // The hero has reached every chapter up to this one.
  static void Reach(int hero, int chapter) {
    for (int reached = 1; reached <= chapter; ++reached)
      GameEntry::Character->SetCharacterChapterData(hero, reached, 1);
  }

  static std::string SlotName(int index) { return index == 0 ? "Tower" : "Slot" + std::to_string(index); }
  std::string In(int slot, const std::string& path) const { return SlotName(slot) + "/" + path; }
  BattleSlot& SlotOf(int index) const { return *player.Find(SlotName(index)).GetInChildren<BattleSlot>(); }
  std::optional<BattleFinalData> Result(int slot) const { return BattleFinalData::Load(slot); }
  static double Gold() { return GameEntry::Property->GetGold(); }

  void OpenBattlePage() {
    player.Tap("BattleTab/m_btnSelect");
    player.Advance(1);
  }
  void TapIn(int slot, const std::string& path) {
    player.ScrollTo(In(slot, path));
    player.Tap(In(slot, path));
  }
  // Through the hero-choice popup; the hero is the nth idle one that it offers, from 0.
  void Seat(int slot, int nth = 0) {
    TapIn(slot, "m_btnSelectHero");
    player.WaitFor("SelectHeroItem");
    player.Tap(fmt::format("SelectHeroItem[{}]/m_btnSelected", nth));
    player.Advance(1);
  }
  void Go(int slot) {
    TapIn(slot, "go_btn");
    player.Frames();
  }
  bool ShowsResult(int slot) const { return player.Shows(In(slot, "btn_collect")); }
  void WaitForResult(int slot) {
    player.WaitUntil([&] { return ShowsResult(slot); }, SlotName(slot) + " shows its result", kLongestRun);
  }
  void WaitForStep(int slot, int step) {
    player.WaitUntil([&] { return SlotOf(slot).Step() >= step && player.Shows(In(slot, "panle_battle")); },
                     fmt::format("{} fights at step {}", SlotName(slot), step), kLongestRun);
  }
  void Collect(int slot) {
    TapIn(slot, "btn_collect");
    player.Advance(0.5f);
  }

  TestPlayer player;
};

}  // namespace Lumenfall
