/*
 * Drives the hero page for the tests that include it. The constructor skips the story and guides
 * and restarts once, so a test begins on a freshly loaded game. Recruit goes through the popup
 * like a player, while LevelTo and Worn work on the hero data directly.
 */
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "data/CacheDataTableComponent.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {

// A player past the story and the guides, on the hero page, with nothing hired yet.
class HeroPlayer : public TestPlayer {
 public:
  explicit HeroPlayer(PlayerOptions options = {}) : TestPlayer(std::move(options)) {
    Start();
    TellTheStory();
    GuideStage::Set(GuideStage::kDone);
    for (const std::string_view guide : {GuideStage::kTalent1Key, GuideStage::kTalent2Key})
      GuideStage::Set(guide, GuideStage::kTalentOver);
    KillAndRestart();
  }

  CharacterComponent& Heroes() const { return *GameEntry::Character; }
  // Throws for a hero who is not hired, so callers never have to check for null.
  const CharacterData& Hero(int id) const {
    const CharacterData* hero = Heroes().Get(id);
    if (!hero) throw PlaytestFailure("hero " + std::to_string(id) + " is not hired");
    return *hero;
  }

  // Through the empty place of the hero row and the recruit popup.
  void Recruit(int place) {
    Tap("Hero" + std::to_string(place) + "/m_btnHero");
    WaitFor("CallHeroUIForm/CallHeroItem");
    Tap("CallHeroUIForm/CallHeroItem/m_btnSelected");
    WaitUntil([this] { return !Shows("CallHeroUIForm"); }, "the recruit popup to close");
  }

  void LevelTo(int id, int level) {
    // Gives just the experience missing for the next level, one level at a time. If the row asks
    // for 100 and the hero has 30, it adds 70. A hero already at or above the level is left alone.
    while (Hero(id).level < level) {
      const auto& rows = GameEntry::MyCDT->CharacterLevel;
      const auto row = std::ranges::find_if(rows, [&](const DRCharacterLevel& candidate) {
        return candidate.CharacterId == id && candidate.Level == Hero(id).level;
      });
      if (row == rows.end()) throw PlaytestFailure("no level row");
      Heroes().AddExp(id, row->Exp - Hero(id).exp);
    }
    Frames(2);
  }

  int64_t Worn(int heroId, EquipType part) const {
    for (const CharacterEquipData& worn : Hero(heroId).equipList)
      if (worn.Part == static_cast<int>(part)) return worn.EquipId;
    // No entry for this part also reads as 0, the same as nothing worn.
    return 0;
  }
};

}  // namespace Lumenfall
