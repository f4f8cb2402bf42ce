/*
 * Checks the progress figures that go along with analytics events, first for a game without heroes
 * and then for a hero whose chapters are replaced case by case. The figures are compared by name,
 * so their order does not matter.
 */
#include <gmock/gmock.h>

#include <map>
#include <string>

#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "shell/analytics/StatUtil.h"
#include "state/character/CharacterComponent.h"

namespace Lumenfall {
namespace {

// If a name occurs twice, the later value wins.
std::map<std::string, std::string> Named(const StatUtil::Parameters& parameters) {
  std::map<std::string, std::string> named;
  for (const auto& [name, value] : parameters) named[name] = value;
  return named;
}

TEST(AnalyticsHooks, ProgressIsReadFromWhateverChaptersTheHeroesHave) {
  TestPlayer player;
  player.Start();
  CharacterComponent& heroes = *GameEntry::Character;
  ASSERT_TRUE(heroes.GetCharacterIdList().empty()) << "a new game starts before the first hero";
  EXPECT_EQ(Named(StatUtil::WithProgress()).at("MaxStage"), "0");
  constexpr int hero = 1;
  heroes.HireCharacter(hero);

  struct Case {
    ChapterSteps chapters;
    const char* maxStage;
    const char* maxPoint;
  };
  // MaxStage is the number of chapters and Maxpoint the step of the highest one: chapters 1 and 3
  // give "2", and step 2 of chapter 3 gives "2".
  const Case cases[] = {
      {{{1, 5}, {2, 3}}, "2", "3"},
      {{{1, 5}, {3, 2}}, "2", "2"},  // A gap in the numbering: the last chapter is still the highest.
      {{{4, 7}}, "1", "7"},
      {{}, "0", "0"},
  };
  for (const Case& c : cases) {
    // A copy is changed and then handed back through Set.
    CharacterData data = *heroes.Get(hero);
    data.chapterDic = c.chapters;
    data.level = 9;
    heroes.Set(hero, data);
    const auto named = Named(StatUtil::WithProgress({{"FaceId", 1}}));
    EXPECT_EQ(named.at("MaxStage"), c.maxStage);
    EXPECT_EQ(named.at("Maxpoint"), c.maxPoint);
    EXPECT_EQ(named.at("MaxLevel"), "9");
    EXPECT_EQ(named.at("FaceId"), "1");
    // Has to hold for the empty chapters of the last case too.
    EXPECT_NO_THROW(StatUtil::VideoInfo("3", "1"));
  }
}

}  // namespace
}  // namespace Lumenfall
