/*
 * Covers what arrives on a later frame: bytes of an asset, scenes, data tables and the first
 * procedure. Requests are made under an owner or a path, frames are run, and the answers land in
 * the fixture's log, whose order is compared. The tests also cover requests that are called off,
 * refused or fail, and what remains in the loading lists and the scene afterwards.
 */
#include "framework/FrameworkTest.h"
#include "framework/data/DataTableComponent.h"
#include "framework/data/TextCells.h"
#include "framework/event/EventComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/scene/SceneComponent.h"

namespace Lumenfall {
namespace {

struct Loading : FrameworkTest {
  // Logs the file's content, so the text written into an asset doubles as its label in the
  // expected order.
  void Ask(const std::string& path, int priority = 0) {
    resources.LoadBytes(&owner, path, priority, [this](const std::string& bytes) { calls.push_back(bytes); });
  }

  ResourceComponent& resources = The<ResourceComponent>();
};

// Runs a function in Start(), which lets a test act in the middle of a frame and not only between
// frames.
struct Starter : Behaviour {
  explicit Starter(std::function<void()> start) : start(std::move(start)) {}
  void Start() override { start(); }

  std::function<void()> start;
};

TEST_F(Loading, AnswersOnALaterFrameByPriority) {
  SceneRoot().Add<Starter>([&] {
    Ask(WriteAsset("a.txt", "low"), 1);
    Ask(WriteAsset("b.txt", "high"), 9);
    Ask(WriteAsset("c.txt", "low, asked later"), 1);
    // Ends with this function while its request is still waiting, so the callback must be dropped
    // and not called for an owner that is gone.
    const Tracked gone;
    resources.LoadBytes(&gone, WriteAsset("d.txt", ""), 0, [](const std::string&) { ADD_FAILURE(); });
  });
  Frames();
  // A request made during a frame is not answered in that same frame.
  EXPECT_THAT(calls, IsEmpty());
  Frames();
  // The highest priority comes first, and equal ones keep the order in which they were asked.
  EXPECT_THAT(calls, ElementsAre("high", "low", "low, asked later"));
}

TEST_F(Loading, PrefersTheCurrentVariantAndReportsWhatIsMissing) {
  const std::string sign = WriteAsset("sign.txt", "plain");
  // The variant's name goes before the extension. There is no file for "en-us", so the second
  // round falls back to the plain one.
  WriteAsset("sign.zh-cn.txt", "variant");
  for (const char* variant : {"zh-cn", "en-us"}) {
    resources.SetCurrentVariant(variant);
    Ask(sign);
    // Lets each request be answered before the variant changes again.
    Frames();
  }
  Ask("nowhere.txt");
  Frames();
  EXPECT_THAT(calls, ElementsAre("variant", "plain"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("nowhere.txt")));
}

TEST_F(Loading, ASceneComesOnALaterFrameAndOnlyWhatWasLoadedGoes) {
  WriteAsset("UI/UIPrefabs/Styles.prefab", "<Styles/>");
  const std::string town = WriteAsset("Scenes/Town.scene", R"(<Node><Node name="Well"/></Node>)");
  const std::string harbour = WriteAsset("Scenes/Harbour.scene", R"(<Node name="Harbour"/>)");
  auto& scenes = The<SceneComponent>();
  scenes.LoadScene(town);
  scenes.LoadScene(harbour);
  // Refused because the first request for it is still under way.
  scenes.LoadScene(town);
  EXPECT_THAT(TakeErrors(), ElementsAre("Scene 'Assets/Project/Scenes/Town.scene' is loaded or loading already."));
  // Calls off a load that has not finished, so its node must not turn up later.
  scenes.UnloadScene(harbour);
  Frames(2);
  // The scene's outer node has no name in the file and is found under the file's name, Town.
  EXPECT_NE(SceneRoot().Find("Town/Well"), nullptr);
  EXPECT_EQ(SceneRoot().Find("Harbour"), nullptr);
  EXPECT_THAT(scenes.GetLoadedSceneAssetNames(), ElementsAre(town));

  // "Framework" is a real node under the root but not a loaded scene, so it must survive. Each of
  // the three names gives one error.
  for (const char* other : {"Framework", "Harbour", ""}) scenes.UnloadScene(other);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
  EXPECT_NE(SceneRoot().Find("Framework"), nullptr);
  scenes.UnloadScene(town);
  EXPECT_EQ(SceneRoot().Find("Town"), nullptr);
  EXPECT_THAT(scenes.GetLoadedSceneAssetNames(), IsEmpty());

  scenes.LoadScene(WriteAsset("Scenes/Broken.scene", "<Node><Nowhere/></Node>"));
  Frames(2);
  // The error names the scene and also the file and line of the unknown element.
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("Can not load scene 'Assets/Project/Scenes/Broken.scene'"),
                                              HasSubstr("Assets/Project/Scenes/Broken.scene:1"))));
  EXPECT_THAT(scenes.GetLoadingSceneAssetNames(), IsEmpty());
}

// Takes the whole line as its id. The binary form is refused, as these tests read text only.
struct IdRow : DataRowBase {
  bool ParseDataRow(std::string_view line) override {
    m_Id = ParseInt(line);
    return true;
  }
  bool ParseDataRow(std::span<const std::uint8_t>) override { return false; }
};

TEST_F(Loading, TableReportsSuccessOrFailureWithTheCallersUserData) {
  auto& tables = The<DataTableComponent>();
  EXPECT_EQ(tables.GetDataTable<IdRow>(), nullptr);
  // User data 1 marks the load that should succeed and 2 those that should fail, so a mixed-up
  // event is caught inside the handlers.
  The<EventComponent>().Subscribe<LoadDataTableSuccessEventArgs>(&owner, [&](const auto& loaded) {
    EXPECT_TRUE(Holds(loaded.UserData, 1));
    calls.push_back(loaded.DataTableAssetName);
  });
  The<EventComponent>().Subscribe<LoadDataTableFailureEventArgs>(&owner, [&](const auto& failed) {
    EXPECT_TRUE(Holds(failed.UserData, 2));
    calls.push_back(failed.ErrorMessage);
  });

  const std::string good = WriteAsset("Good.txt", "4\n7\n");
  tables.ReadData(tables.CreateDataTable<IdRow>(), good, 0, 1);
  tables.ReadData(tables.CreateDataTable<IdRow>("Twice"), WriteAsset("Twice.txt", "4\n4\n"), 0, 2);
  tables.ReadData(tables.CreateDataTable<IdRow>("Absent"), "Absent.txt", 0, 2);
  Frames();
  EXPECT_THAT(calls, ElementsAre(good, HasSubstr("Already exist '4'"), HasSubstr("Absent.txt")));
  EXPECT_TRUE(tables.GetDataTable<IdRow>()->HasDataRow(7));
  // The first row with id 4 was good, but the repeated id fails the whole table and no row stays.
  EXPECT_EQ(tables.GetDataTable<IdRow>("Twice")->Count(), 0);
}

// Each changes to the next in its first update, and the last one stays.
template <int kNumber>
struct Stage : ProcedureBase {
  explicit Stage(std::vector<std::string>& calls) : calls(calls) {}
  void OnEnter() override { calls.push_back(fmt::format("enter {}", kNumber)); }
  void OnLeave() override { calls.push_back(fmt::format("leave {}", kNumber)); }
  void OnUpdate(float) override {
    // Must be decided at compile time: a plain if would still instantiate Stage<3>, Stage<4> and
    // so on without end.
    if constexpr (kNumber < 2) ChangeState<Stage<kNumber + 1>>();
  }

  std::vector<std::string>& calls;
};

TEST_F(Loading, EntranceProcedureWaitsUntilEveryComponentHasStarted) {
  auto& procedures = The<ProcedureComponent>();
  procedures.AddProcedure<Stage<1>>(calls);
  procedures.AddProcedure<Stage<2>>(calls);
  SceneRoot().Add<Starter>([&] { calls.push_back("start"); });
  Frames(3);
  // The starter is added after the procedures and still runs before the first of them is entered.
  // Stage 1 is left before stage 2 is entered.
  EXPECT_THAT(calls, ElementsAre("start", "enter 1", "leave 1", "enter 2"));
  EXPECT_TRUE(procedures.IsIn<Stage<2>>());
}

}  // namespace
}  // namespace Lumenfall
