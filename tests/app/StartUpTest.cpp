/*
 * Follows the game from launch to the main view, and checks how it refuses to go on when an asset
 * or the save is bad. The asset tests spoil one file in a linked copy of the shipped folder and
 * expect its name on the loading page, with the main procedure never reached. The save tests
 * expect a SaveError instead and compare the save before and after, since a refused save has to
 * stay as it was. Smaller tests cover the hand-shake of start-up messages, the story and the
 * fitting of the screen size.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <functional>
#include <map>

#include "app/Game.h"
#include "app/ShippedAssets.h"
#include "app/procedures/ProcedureLaunch.h"
#include "battle/BattleRecords.h"
#include "engine/widgets/Slider.h"
#include "framework/event/EventComponent.h"
#include "framework/save/FolderLock.h"
#include "framework/save/SaveError.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SettingComponent.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "shell/messages/StartupMessages.h"
#include "state/bag/BagComponent.h"
#include "state/storage/StroageComponent.h"

namespace Lumenfall {
namespace {

using testing::ElementsAreArray;
using testing::HasSubstr;

// The bar moves by 1/53 for each of the first 49 steps, reaching 49/53 or about 0.925, and then
// jumps to 1.
constexpr int kSteps = 53;
constexpr int kStepsThatMoveTheBar = 49;

Slider& LoadingBar(TestPlayer& player) { return *player.Find("LoadingPage").GetInChildren<Slider>(); }

// Notes the hand-shake's messages in the order in which they are heard.
struct HandShakeLog : Tracked {
  // Needs the event component, so it can be called only after the game has been launched.
  void Listen() {
    EventComponent& events = *GameEntry::Event;
    events.Subscribe<ReadyInitiaGameDataEventArgs>(this, [this] { heard.push_back("Ready"); });
    events.Subscribe<ReadyInitiaGameDataFinishedEventArgs>(this, [this] { heard.push_back("ReadyFinished"); });
    events.Subscribe<StartInitGameDataEventArgs>(this, [this] { heard.push_back("Start"); });
    events.Subscribe<InitiaGameDataFinishedEventArgs>(this, [this] { heard.push_back("Finished"); });
  }
  std::vector<std::string> heard;
};

// The shipped game, but with bare pages.
class StartUp : public testing::Test {
 protected:
  // The body runs once both members are built, so the player already exists here. That does no
  // harm, because the pages are read only after a test launches the game.
  StartUp() { assets.WithBarePages(); }

  ShippedAssets assets;
  TestPlayer player{{.assetRoot = assets.Root()}};
};

TEST_F(StartUp, FirstLaunchMovesTheBarStepByStepAndShakesHandsOnce) {
  player.Launch();
  // The listeners are attached after the launch but before the waiting below runs further frames.
  // The expected values begin with the very first step, so attaching them later would lose some.
  HandShakeLog handShake;
  handShake.Listen();
  std::vector<float> bar;
  LoadingBar(player).Changed.Connect(&handShake, [&bar](float value) { bar.push_back(value); });

  player.WaitUntil([&] { return player.GetGame().ReachedMain(); }, "the main procedure");
  // One more second would bring to light a message sent twice or a further move of the bar.
  player.Advance(1);

  std::vector<float> expected;
  for (int step = 1; step <= kStepsThatMoveTheBar; ++step) expected.push_back(static_cast<float>(step) / kSteps);
  expected.push_back(1);
  EXPECT_THAT(bar, ElementsAreArray(expected));
  EXPECT_THAT(handShake.heard, ElementsAreArray({"Ready", "ReadyFinished", "Start", "Finished"}));
}

TEST_F(StartUp, TheStoryIsToldOnTheFirstLaunchOnly) {
  player.Start();
  EXPECT_TRUE(player.Shows("MainView"));
  EXPECT_FALSE(player.Shows("LoadingPage"));
  EXPECT_TRUE(player.Shows("StoryView"));
  EXPECT_EQ(GameEntry::Setting->Prefs().GetInt("Show_Story"), 1);
  EXPECT_EQ(GameEntry::Setting->Prefs().GetInt("FirstStart_1"), 1);
  EXPECT_THAT(player.Audio.Played, testing::Contains("1"));
  // The group's name goes into the middle of the key, so "Music" gives Setting.MusicMuted and
  // Setting.MusicVolume.
  for (const char* group : {"Music", "Sound", "UISound"}) {
    EXPECT_TRUE(GameEntry::Setting->HasSetting(fmt::format("Setting.{}Muted", group))) << group;
    EXPECT_FLOAT_EQ(GameEntry::Setting->GetFloat(fmt::format("Setting.{}Volume", group)), 0.5f) << group;
  }

  // The second launch uses what the first one saved, so the story has to stay away this time.
  player.QuitAndRestart();
  EXPECT_TRUE(player.Shows("MainView"));
  EXPECT_FALSE(player.Shows("StoryView"));
  EXPECT_FALSE(player.Shows("LoadingPage"));
}

TEST_F(StartUp, TheStoryGoesOnlyWhenItHasBeenTold) {
  player.Start();
  player.Tap("StoryView");
  EXPECT_TRUE(player.Shows("StoryView")) << "a tap before the last line is shown does nothing";
  // Six seconds are enough for the last line to be shown, after which the same tap closes the
  // story.
  player.Advance(6);
  player.Tap("StoryView");
  EXPECT_FALSE(player.Shows("StoryView"));
  // Being reachable is more than being shown: nothing of the story may still lie over the tabs and
  // catch the pointer.
  EXPECT_TRUE(player.CanReach(player.Find("Tabs")));
}

enum class Spoilt { Missing, Truncated, Garbled };

struct Breakage {
  std::string asset;
  Spoilt spoilt;
  // What the loading page names.
  std::string named;
};

class BrokenAsset : public testing::TestWithParam<Breakage> {};

TEST_P(BrokenAsset, IsNamedOnTheLoadingPage) {
  const ShippedAssets assets;
  assets.WithBarePages();
  const std::string& asset = GetParam().asset;
  const std::string bytes = assets.Read(asset);
  // A path that cannot be opened reads as an empty string, so a mistyped asset fails here and not
  // as a misleading breakage later.
  ASSERT_FALSE(bytes.empty());
  switch (GetParam().spoilt) {
    case Spoilt::Missing:
      assets.Remove(asset);
      break;
    case Spoilt::Truncated:
      assets.Replace(asset, bytes.substr(0, bytes.size() / 2));
      break;
    case Spoilt::Garbled:
      // Keeps the length and changes only the content, so a check of the size alone would not
      // notice.
      assets.Replace(asset, std::string(bytes.size(), '\xff'));
      break;
  }
  TestPlayer player({.assetRoot = assets.Root()});
  // The expected error has to be announced before the launch that logs it.
  player.AllowError(GetParam().named);
  player.Launch();
  player.Advance(5);

  EXPECT_FALSE(player.GetGame().ReachedMain());
  EXPECT_TRUE(player.LoggedError(GetParam().named));
  EXPECT_THAT(player.TextOf("LoadingPage/m_failure"), HasSubstr(GetParam().named));
  // The bar may not reach its end when loading has failed.
  EXPECT_LT(LoadingBar(player).Value(), 1);
}

const std::string kTable = "Assets/Project/DataTables/Equipment.bytes";

// The equipment table is spoilt in each of the three ways, the other assets only by removal. The
// expected text may be just a part of the path, since it is searched for within the message.
INSTANTIATE_TEST_SUITE_P(
    StartUp, BrokenAsset,
    testing::Values(Breakage{kTable, Spoilt::Missing, kTable}, Breakage{kTable, Spoilt::Truncated, kTable},
                    Breakage{kTable, Spoilt::Garbled, kTable},
                    Breakage{"Assets/Project/DataTables/UIForm.txt", Spoilt::Missing, "UIForm.txt"},
                    Breakage{"Assets/Project/UI/Atlas/monster.spriteatlas", Spoilt::Missing, "monster.spriteatlas"},
                    Breakage{"Assets/Project/UI/UIPrefabs/UIItems/UIItem.prefab", Spoilt::Missing, "UIItem"}));

TEST_F(StartUp, AMissingPageTemplateIsNamedOnTheLoadingPage) {
  // Removes the bare page that the fixture put there. The page comes from the main view's own
  // folder, and the message has to name it with that folder.
  assets.Remove("Assets/Project/UI/UIPrefabs/Main/ShopUIForm.prefab");
  player.AllowError("ShopUIForm");
  player.Launch();
  player.Advance(5);
  EXPECT_FALSE(player.GetGame().ReachedMain());
  EXPECT_THAT(player.TextOf("LoadingPage/m_failure"), HasSubstr("Main/ShopUIForm"));
}

struct Resolution {
  PixelSize screen;
  PixelSize drawn;
};

class ScreenResolution : public testing::TestWithParam<Resolution> {};

TEST_P(ScreenResolution, FitsThePortraitDesign) {
  const PixelSize drawn = ProcedureLaunch::FitToDesign(GetParam().screen);
  EXPECT_EQ(drawn.width, GetParam().drawn.width);
  EXPECT_EQ(drawn.height, GetParam().drawn.height);
}

// A screen wider in shape than 750 by 1334 keeps its height and gets the matching width: 1920 *
// 750 / 1334 = 1079.46, cut to 1079. A taller one is drawn 750 wide with the matching height: 3200
// * 750 / 1440 = 1666.67, cut to 1666.
INSTANTIATE_TEST_SUITE_P(StartUp, ScreenResolution,
                         testing::Values(Resolution{{750, 1334}, {750, 1334}}, Resolution{{1080, 1920}, {1079, 1920}},
                                         Resolution{{1536, 2048}, {1151, 2048}}, Resolution{{1080, 2340}, {750, 1625}},
                                         Resolution{{1440, 3200}, {750, 1666}}));

class Save : public testing::Test {
 protected:
  // The save is opened while the Game is constructed, so a refusal is thrown straight out of this
  // call.
  Game Launch() {
    return Game({LUMENFALL_ASSET_DIR, {750, 1334}, clock, random, audio, android, clipboard}, {data.Path()});
  }

  TempFolder data;
  ManualClock clock;
  SeededRandom random{1};
  AudioDevice audio;
  DesktopAndroid android;
  Clipboard clipboard;
};

TEST_F(Save, AnUnreadableOneIsRefusedAndLeftAsItIs) {
  const std::string garbage = "this is no save of ours";
  data.Write("save.db", garbage);
  try {
    Launch();
    ADD_FAILURE() << "the game started on an unreadable save";
  } catch (const SaveError& error) {
    EXPECT_THAT(error.what(), HasSubstr(data.Path() + "/save.db"));
  }
  std::ifstream in(data.Path() + "/save.db", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
  // A start that failed must not leave the global entry pointing at a component of the game that
  // was never finished.
  EXPECT_EQ(GameEntry::Setting, nullptr);
}

// Changes the settings of the save in the folder, if asked, and gives every key and value of both its stores.
std::map<std::string, std::string> OpenSave(const std::string& folder,
                                            const std::function<void(KeyValueStore&)>& change = {}) {
  struct Store : KeyValueStore {};
  Store settings;
  Store prefs;
  // Opens the save without a game around it, so the game that used the folder has to be gone
  // first; the tests kill the player before each call.
  SaveFile save(folder, settings, prefs);
  // The change is made before the contents are gathered, so the map returned already includes it.
  if (change) change(settings);
  save.Commit();
  std::map<std::string, std::string> contents;
  for (const auto& [store, name] : {std::pair<const Store*, const char*>{&settings, "settings"}, {&prefs, "prefs"}}) {
    // The store's name goes in front of the key, so that a key found in both stores does not
    // overwrite itself in the map.
    for (const std::string& key : store->Keys()) contents[fmt::format("{} {}", name, key)] = store->GetString(key);
  }
  return contents;
}

// A record that cannot be read is refused while the game starts, before the main view, however late play would have
// needed it; the error names the record and the file, and the save is left exactly as it was.
TEST(UnreadableRecord, IsRefusedBeforeTheMainViewAndNothingIsWritten) {
  struct Case {
    const char* what;
    // The key and its new text, from what the store holds.
    std::function<std::pair<std::string, std::string>(const KeyValueStore&, int64_t bagPiece, int64_t storedPiece)>
        spoil;
  };
  const Case cases[] = {
      {"a piece in the bag that is no JSON",
       [](const KeyValueStore&, int64_t bagPiece, int64_t) {
         // The closing brace is left out, so the text breaks off in the middle of an object.
         return std::pair(EquipModel::Key(bagPiece), std::string("{\"Id\": 1"));
       }},
      {"a piece in the storage that names no equipment",
       [](const KeyValueStore& store, int64_t, int64_t storedPiece) {
         const std::string key = EquipModel::Key(storedPiece);
         std::string text = store.GetString(key);
         // The searched text, with its quotes and colon, is 8 characters long, so the replacement
         // hits the first digit of the value: 10301001 becomes 90301001. The record stays valid
         // JSON and fails only when the equipment is looked up.
         text.replace(text.find("\"CfgId\":") + 8, 1, "9");
         return std::pair(key, text);
       }},
      {"a run's result that is no JSON",
       [](const KeyValueStore&, int64_t, int64_t) { return std::pair(BattleFinalData::Key(1), std::string("[")); }},
      {"a last exit that is no time",
       [](const KeyValueStore&, int64_t, int64_t) {
         return std::pair(std::string("LastExitGameTime"), std::string("yesterday"));
       }},
  };
  for (const Case& c : cases) {
    TestPlayer player;
    player.Start();
    const int64_t bagPiece = player.GivePiece(10101001);
    const int64_t storedPiece = player.GivePiece(10301001);
    // Takes the second piece out of the bag and puts it into the storage, so that each container
    // has a piece whose record can be spoilt.
    GameEntry::Bag->RemoveEquip(storedPiece);
    ASSERT_TRUE(GameEntry::MyStroage->AddEquip(storedPiece)) << c.what;
    // The records have to be in the save before they can be spoilt, so the game runs on a little
    // before it is killed.
    player.Frames();
    player.Kill();
    std::string key;
    // The snapshot is taken after the spoiling, so the comparison at the end is with the save
    // exactly as the next launch finds it.
    const auto before = OpenSave(player.Options().dataDir, [&](KeyValueStore& settings) {
      const auto [spoilt, text] = c.spoil(settings, bagPiece, storedPiece);
      // The key is also kept outside the lambda, because the error is later searched for it.
      settings.SetString(key = spoilt, text);
    });
    const std::string file = player.Options().dataDir + "/save.db";

    // Stands outside the try block: these records are to be refused while the frames of the start
    // run, not by the launch itself.
    player.Launch();
    try {
      while (!player.GetGame().ReachedMain()) player.Frames();
      ADD_FAILURE() << c.what << ": the main view came";
    } catch (const SaveError& error) {
      EXPECT_THAT(error.what(), HasSubstr("'" + key + "'")) << c.what;
      EXPECT_THAT(error.what(), HasSubstr(file)) << c.what;
    }
    EXPECT_FALSE(player.GetGame().ReachedMain()) << c.what;
    player.Kill();
    // Both stores are compared whole, so a change to another record would be noticed too, not only
    // a repair of the spoilt one.
    EXPECT_EQ(OpenSave(player.Options().dataDir), before) << c.what;
  }
}

TEST_F(Save, AFolderInUseIsRefused) {
  // Held until the test ends, this lock plays the part of a running game, so no second process is
  // needed.
  const FolderLock otherGame(data.Path());
  try {
    Launch();
    ADD_FAILURE() << "two games ran on one save";
  } catch (const SaveError& error) {
    EXPECT_THAT(error.what(), HasSubstr("Another game"));
  }
}

}  // namespace
}  // namespace Lumenfall
