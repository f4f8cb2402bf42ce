/*
 * Checks that entering the change of scene clears the stage and then loads the scene named in the
 * procedure data, or logs one error and loads nothing. The fixture first fills the stage with
 * music, a sound, an entity, a scene and a doubled speed, so that each part of the clearing has
 * something to undo. The last test enters the same procedure inside the whole game and then taps a
 * tab to show that play goes on.
 */
#include "app/GameEntryFiller.h"
#include "app/procedures/ProcedureChangeScene.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/scene/EntityComponent.h"
#include "framework/scene/SceneComponent.h"
#include "playtest/TestPlayer.h"
#include "shell/ShellTest.h"
#include "shell/assets/AssetUtil.h"
#include "shell/sound/SoundExtension.h"
#include "shell/ui/UIExtension.h"

namespace Lumenfall {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A stage with music and a sound playing, an entity shown, the scene "Town" loaded and the game running at double
// speed, ready to change scene.
class ChangeScene : public ShellTest {
 protected:
  ChangeScene() {
    assets.Write("Assets/Project/UI/UIPrefabs/Styles.prefab", "<Styles/>");
    for (const char* scene : {"Town", "Harbour"}) {
      assets.Write(AssetUtil::GetSceneAsset(scene),
                   fmt::format(R"(<Node name="{}"><Node name="Well"/></Node>)", scene));
    }
    for (const char* sound : {"Music/1", "Sounds/Rain"})
      assets.Write(fmt::format("Assets/Project/Audio/{}.mp3", sound), "");
    FillGameEntry();
    procedures.AddProcedure<ProcedureMainStandIn>();

    SoundExtension::PlayMusic(1);
    SoundExtension::PlaySound("Rain", true);
    spark = &GameEntry::Entity->Layer().AddChild("Spark");
    GameEntry::Scene->LoadScene(AssetUtil::GetSceneAsset("Town"));
    // Town has to be loaded by the end of these frames, as the first test asserts before it
    // changes the scene.
    Frames(2);
    // At the normal speed of 1 the later check of the speed would pass even if nothing reset it.
    engine->SetGameSpeed(2);
  }
  ~ChangeScene() override { ClearGameEntry(); }

  // The entrance, so that the change of scene is entered only when a test asks.
  struct ProcedureMainStandIn : ProcedureBase {};

  void Enter() {
    // Entered by hand, without a transition from another procedure. The frames that follow give
    // the load time to finish or to fail.
    procedures.AddProcedure<ProcedureChangeScene>().OnEnter();
    Frames(2);
  }
  // What a change of scene always does, whatever it then loads.
  void ExpectTheStageCleared() const {
    // The two are the music and the rain from the set-up, so this also shows that the change of
    // scene started no sound of its own.
    EXPECT_EQ(audio.played.size(), 2u);
    for (const NotingAudio::Played& sound : audio.played) EXPECT_TRUE(sound.stopped) << sound.file;
    EXPECT_FALSE(spark->Active());
    EXPECT_EQ(SceneRoot().Find("Town"), nullptr);
    EXPECT_FALSE(GameEntry::Scene->SceneIsLoaded(AssetUtil::GetSceneAsset("Town")));
    EXPECT_EQ(engine->GameSpeed(), 1);
    // The game's own tree stays.
    EXPECT_NE(SceneRoot().Find("Framework"), nullptr);
  }

  ProcedureComponent& procedures = FrameworkComponent::Require<ProcedureComponent>();
  Handle<Node> spark;
};

TEST_F(ChangeScene, ClearsTheStageAndLoadsTheSceneThatTheDataNames) {
  ASSERT_NE(SceneRoot().Find("Town/Well"), nullptr);
  procedures.SetData(ProcedureChangeScene::kNextSceneId, "Harbour");
  Enter();
  ExpectTheStageCleared();
  EXPECT_NE(SceneRoot().Find("Harbour/Well"), nullptr);
  // Harbour has to be the only entry, so a Town left in the list would fail here too.
  EXPECT_THAT(GameEntry::Scene->GetLoadedSceneAssetNames(), ElementsAre(AssetUtil::GetSceneAsset("Harbour")));
}

struct BadNext {
  const char* name;
  const char* data;  // Null for none.
  const char* error;

  // GoogleTest finds this function by argument-dependent lookup and prints the case's name in
  // place of the struct's raw bytes.
  friend void PrintTo(const BadNext& next, std::ostream* out) { *out << next.name; }
};

class ChangeSceneBadly : public ChangeScene, public testing::WithParamInterface<BadNext> {};

TEST_P(ChangeSceneBadly, SaysWhyAndLoadsNothing) {
  // Null leaves the data unset, while an empty string is really set. Both cases expect the same
  // error.
  if (GetParam().data) procedures.SetData(ProcedureChangeScene::kNextSceneId, GetParam().data);
  Enter();
  ExpectTheStageCleared();
  EXPECT_THAT(GameEntry::Scene->GetLoadedSceneAssetNames(), IsEmpty());
  EXPECT_THAT(GameEntry::Scene->GetLoadingSceneAssetNames(), IsEmpty());
  // The matcher has one element, so a second error would fail the test as well.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(GetParam().error)));
}

// The last argument names each case after its row, as in
// "Entering/ChangeSceneBadly.SaysWhyAndLoadsNothing/Moon" for a row called Moon; GoogleTest needs
// these names to be unique.
INSTANTIATE_TEST_SUITE_P(Entering, ChangeSceneBadly,
                         testing::Values(BadNext{"Missing", nullptr, "the procedure data 'NextSceneId' names no scene"},
                                         BadNext{"Empty", "", "the procedure data 'NextSceneId' names no scene"},
                                         BadNext{"Unknown", "Moon",
                                                 "Can not load scene 'Assets/Project/Scenes/Moon.scene'"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game never enters it; entered all the same, it leaves the game's own tree standing and playable.
TEST(ChangeSceneInTheGame, LeavesTheGamesOwnTree) {
  TestPlayer player;
  player.Start();
  player.TellTheStory();
  auto* change = GameEntry::Procedure->GetProcedure<ProcedureChangeScene>();
  ASSERT_NE(change, nullptr);
  Engine::Current().SetGameSpeed(2);
  GameEntry::Procedure->SetData(ProcedureChangeScene::kNextSceneId, "Nowhere");
  player.AllowError("Can not load scene 'Assets/Project/Scenes/Nowhere.scene'");
  change->OnEnter();
  player.Frames(2);
  EXPECT_TRUE(player.LoggedError("Nowhere.scene"));
  EXPECT_EQ(Engine::Current().GameSpeed(), 1);
  EXPECT_TRUE(UIExtension::HasUIForm("Main/MainView", UIExtension::kDefaultGroup));
  // A tap that still opens the shop shows that the view takes input after its stage was cleared.
  // The half second lets the page slide in before its first box is looked for.
  player.Tap("ShopTab/m_btnSelect");
  player.Advance(0.5f);
  EXPECT_TRUE(player.Shows("FreeBoxItem[0]"));
}

}  // namespace
}  // namespace Lumenfall
