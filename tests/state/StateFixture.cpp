/*
 * Builds a whole game for a test, with real framework and state components over tables made in
 * memory, and destroys it to imitate a kill. Start launches the engine, subscribes the counters
 * and fires the events that begin a game. The clock, the tables and the data folder outlive the
 * engine, so a restart finds just what had been written. Popup forms have no template here, so
 * each attempt to open one becomes a logged error; TakePopups turns these into names, and
 * TakeErrors returns the others.
 */
#include "state/StateFixture.h"

#include <fmt/format.h>

#include <typeindex>

#include "data/CacheDataTableComponent.h"
#include "framework/Framework.h"
#include "framework/data/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/ads/AdComponent.h"
#include "shell/config/RemoteConfigComponent.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/FurnaceMessages.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/messages/ShopMessages.h"
#include "shell/messages/StartupMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/GameDataComponent.h"
#include "state/PiecePlaces.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/date/DateDataComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/shop/ShopComponent.h"
#include "state/storage/StroageComponent.h"
#include "state/timer/TimerComponent.h"
#include "state/train/TrainComponent.h"

namespace Lumenfall {
namespace {

// Must match the start of the logged message exactly. Otherwise popups would go unseen and their
// lines would count as real errors.
constexpr char kFormError[] = "Can not open UI form 'Assets/Project/UI/UIPrefabs/Popup/";

// Row ids follow 10000000 + type × 100000 + quality × 1000 + n.
FixtureRow Piece(int id, int quality, int type, const std::string& suit = "0") {
  // Nothing derives the id from the other arguments, so they must agree: 10302001 goes with
  // quality 2 and type 3.
  return {{"Id", std::to_string(id)},
          {"Quality", std::to_string(quality)},
          {"Location", std::to_string(type)},
          {"MinShowLevel", "1"},
          {"Suit", suit},
          {"MainAttribute", "Physics"}};
}

// The level becomes the row's id, and each attribute gets the same range.
FixtureRow Ranges(int level) {
  FixtureRow row{{"Id", std::to_string(level)}, {"SecondaryAttributeRate", "1"}};
  for (const char* name : {"Physics", "Fire", "Ice", "Poison", "Hp", "Mp", "HpRecover", "MpRecover"})
    row[name] = "8,12";
  return row;
}

// The number before the underscore in transform is the quality a conversion leads to: "2_100"
// leads to 2. Quality 3, the highest here, names itself.
FixtureRow Quality(int id, const std::string& transform) {
  return {{"Id", std::to_string(id)},
          {"QualityAttributeRate", "1"},
          {"MainAttributeNum", "0,100,0"},
          {"QualityStrength", "1"},
          {"TransformQualityRate", transform}};
}

FixtureRow HeroLevel(int id, int hero, int level, int exp) {
  return {{"Id", std::to_string(id)},
          {"CharacterId", std::to_string(hero)},
          {"Level", std::to_string(level)},
          {"Exp", std::to_string(exp)}};
}

template <class Row>
std::string Line(const FixtureRow& cells) {
  // This row is used only to list the columns in the order in which the parser expects them.
  Row blank;
  std::vector<std::string> line;
  blank.VisitColumns([&](std::string_view name, ColumnValue value) {
    const auto given = cells.find(std::string(name));
    // Cells are looked up by column name, so a misspelt name in a fixture row is dropped without a
    // word and the column gets its default.
    if (given != cells.end()) return line.push_back(given->second);
    // Columns that were not given become 0 for numbers, False for bools and empty otherwise, so a
    // fixture row lists only what matters to it.
    const bool number = std::holds_alternative<int*>(value) || std::holds_alternative<float*>(value);
    line.emplace_back(number ? "0" : std::holds_alternative<bool*>(value) ? "False" : "");
  });
  return fmt::format("{}", fmt::join(line, "\t"));
}

template <class Row>
void Load(const FixtureTables& tables, const char* name) {
  // The table is created even if there are no rows for it, as with Gift and GiftSkill, so that
  // components find an empty table rather than none.
  auto& table = GameEntry::DataTable->CreateDataTable<Row>();
  std::string content;
  if (const auto rows = tables.find(name); rows != tables.end()) {
    for (const FixtureRow& row : rows->second) content += Line<Row>(row) + "\n";
  }
  table.ParseData(fmt::format("{}.txt", name), content);
}

}  // namespace

// Gives the least data the components can run on, with numbers that are easy to follow: the second
// free box waits 600 s, then 7200 s. Tests change rows by position, such as the second ShopGroup
// row for the diamond page, so new rows belong at the end of a table.
FixtureTables DefaultFixtureTables() {
  return {
      {"ClientConfig",
       {{{"Id", "1"},
         {"FreeBoxReduceCD", "3600"},
         {"FreeBoxDaySpeedUpTime", "2"},
         {"PowerTopLimit", "10"},
         {"PowerResumeCD", "600"},
         {"FirstEquipment", "10101001"},
         {"OfflineGoldMinTime", "300"},
         {"OfflineGoldDouTime", "3600"},
         {"OfflineGoldMaxTime", "28800"},
         {"MaxLevel", "3"},
         {"CharacterUnlock", "1,1"},
         {"OnlineRecord", "10"},
         {"ForgingUnlock", "100"},
         {"LevelUpStrang", "1"}}}},
      {"Equipment",
       {Piece(10101001, 1, 1), Piece(10102001, 2, 1), Piece(10301001, 1, 3), Piece(10302001, 2, 3, "11"),
        Piece(10303001, 3, 3)}},
      {"EquipType",
       {{{"Id", "1"}, {"Part", "1"}, {"MainAttribute", "1"}, {"EquipCount", "1,1,1"}},
        {{"Id", "3"}, {"Part", "3"}, {"MainAttribute", "1"}, {"EquipCount", "1,1,1"}}}},
      {"EquipQuality", {Quality(1, "2_100"), Quality(2, "3_100"), Quality(3, "3_100")}},
      {"MainAttribute", {Ranges(1), Ranges(10)}},
      {"ShopBox",
       {{{"Id", "1"}, {"FirstTime", "0"}, {"Time", "300"}, {"PartRule", "{{1,1}}"}, {"Quality", "1"}},
        {{"Id", "2"}, {"FirstTime", "600"}, {"Time", "7200"}, {"PartRule", "{{3,1}}"}, {"Quality", "1"}},
        {{"Id", "3"}, {"FirstTime", "3600"}, {"Time", "7200"}, {"PartRule", "{{3,1}}"}, {"Quality", "2"}}}},
      {"ShopBoxQuality",
       {{{"Id", "1"}, {"PriceRatio", "1"}, {"QualityWeight", "{{1,1}}"}},
        {{"Id", "2"}, {"PriceRatio", "2"}, {"QualityWeight", "{{2,1}}"}},
        {{"Id", "3"}, {"PriceRatio", "3"}, {"QualityWeight", "{{3,1}}"}}}},
      {"ShopGroup",
       {{{"Id", "101"}, {"QualityRule", "{{1,1},{2,1}}"}, {"PartRule", "{{3,1}}"}, {"BoxPrice", "100"}},
        {{"Id", "201"}, {"QualityRule", "{{1,1},{2,1}}"}, {"PartRule", "{{3,1}}"}, {"BoxPrice", "10"}}}},
      {"ShopPage", {{{"Id", "1"}, {"HeroMaxLevel", "1"}, {"Pi", "101,201"}}}},
      {"Character", {{{"Id", "1"}}, {{"Id", "2"}}}},
      {"CharacterLevel",
       {HeroLevel(101, 1, 1, 100), HeroLevel(102, 1, 2, 150), HeroLevel(103, 1, 3, 200), HeroLevel(201, 2, 1, 100)}},
      {"BagConstList",
       {{{"Id", "1"},
         {"DepotRowNum", "2"},
         {"DepotColNum", "2"},
         {"DepotFieldNum", "2"},
         {"DepotBaseNum", "2"},
         {"DepotUnlockNum", "3"}}}},
      {"Train", {{{"Id", "11"}, {"CharacterId", "1"}, {"SuitId", "11"}, {"LimitLevel", "1"}, {"Attribute", "Hp,50"}}}},
      {"Suit", {{{"Id", "11"}, {"SuitPart", "10102001,10302001"}}}},
      {"Stage", {{{"Id", "1"}, {"LevelGold", "10"}, {"LeaveGoldAdd", "0.5"}}}},
      {"FurnaceLevel", {{{"Id", "1"}, {"TransformCost", "4"}, {"Split", "4"}}}},
      {"FurnaceQuality",
       {{{"Id", "1"}, {"TransformCostRate", "1"}, {"SplitRate", "1"}},
        {{"Id", "2"}, {"TransformCostRate", "2"}, {"SplitRate", "2"}},
        {{"Id", "3"}, {"TransformCostRate", "3"}, {"SplitRate", "3"}}}},
  };
}

// Writes a language file in which each key is its own text, with a tab between the two.
StateTest::StateTest() {
  std::string texts;
  for (const char* key : {"BagSpaceNotEnough", "GoldNotEnough", "DiamondNotEnough", "Shop/SpeedUpTips",
                          "Shop/SpeedUpTips1", "Shop/RefreshTips", "NotTalentPointCountTip", "MaxSkillLevel"}) {
    texts += fmt::format("{}\t{}\n", key, key);
  }
  m_assets.Write("Assets/Project/Localization/English.txt", texts);
}

// Runs before any member is destroyed, so the clock, random source and folders handed to the
// engine still exist while it shuts down.
StateTest::~StateTest() { Kill(); }

// The pieces are checked only if a game is running, so a test that leaves them broken ends with
// Kill. TakePopups comes first because it runs frames, in which late form errors are logged and
// removed. Any error still in the log fails the test, so one that is expected must be taken by the
// test itself.
void StateTest::TearDown() {
  if (m_engine) ExpectPiecesInPlace();
  TakePopups();
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Expects the former engine to be gone. Counts of notices are cleared, so Heard covers only the
// present run.
void StateTest::Launch() {
  m_engine =
      std::make_unique<Engine>(Platform{m_assets.Path(), {750, 1334}, clock, random, m_audio, android, m_clipboard});
  m_listener = std::make_unique<Tracked>();
  m_listening.clear();
  m_heard.clear();

  // The framework comes first, as Require can only find components that it has created.
  CreateFramework(SceneRoot(), {m_data->Path(), Language::English});
  GameEntry::Event = &FrameworkComponent::Require<EventComponent>();
  GameEntry::Setting = &FrameworkComponent::Require<SettingComponent>();
  GameEntry::DataTable = &FrameworkComponent::Require<DataTableComponent>();
  GameEntry::UI = &FrameworkComponent::Require<UIComponent>();
  GameEntry::UI->AddUIGroup(UIExtension::kDefaultGroup, 0);
  GameEntry::UI->AddUIGroup(UIExtension::kPopupGroup, 1);

  Node& game = SceneRoot().AddChild("Game");
  GameEntry::RemoteConfig = &game.Add<RemoteConfigComponent>();
  GameEntry::Ad = &game.Add<AdComponent>();
  GameEntry::MyCDT = &game.Add<CacheDataTableComponent>();
  GameEntry::MyTimer = &game.Add<TimerComponent>();
  GameEntry::MyDate = &game.Add<DateDataComponent>();
  GameEntry::Property = &game.Add<PropertyComponent>();
  GameEntry::Equip = &game.Add<EquipmentComponent>();
  GameEntry::Bag = &game.Add<BagComponent>();
  GameEntry::Character = &game.Add<CharacterComponent>();
  GameEntry::MyShop = &game.Add<ShopComponent>();
  GameEntry::MyStroage = &game.Add<StroageComponent>();
  GameEntry::MyTrain = &game.Add<TrainComponent>();
  GameEntry::MyGameData = &game.Add<GameDataComponent>();
  // The components are in place but start only in the first frame, so they already find their
  // tables filled.
  SetUpTables();
}

// Each name must equal the key in the fixture tables, for a key without a match just gives an
// empty table. The tables are read again at each launch, so a change made by a test while the game
// runs takes effect after the next restart.
void StateTest::SetUpTables() {
  Load<DRClientConfig>(tables, "ClientConfig");
  Load<DREquipment>(tables, "Equipment");
  Load<DREquipType>(tables, "EquipType");
  Load<DREquipQuality>(tables, "EquipQuality");
  Load<DRMainAttribute>(tables, "MainAttribute");
  Load<DRShopBox>(tables, "ShopBox");
  Load<DRShopBoxQuality>(tables, "ShopBoxQuality");
  Load<DRShopGroup>(tables, "ShopGroup");
  Load<DRShopPage>(tables, "ShopPage");
  Load<DRCharacter>(tables, "Character");
  Load<DRCharacterLevel>(tables, "CharacterLevel");
  Load<DRBagConstList>(tables, "BagConstList");
  Load<DRTrain>(tables, "Train");
  Load<DRSuit>(tables, "Suit");
  Load<DRStage>(tables, "Stage");
  Load<DRGift>(tables, "Gift");
  Load<DRGiftSkill>(tables, "GiftSkill");
  Load<DRFurnaceLevel>(tables, "FurnaceLevel");
  Load<DRFurnaceQuality>(tables, "FurnaceQuality");
}

// Counted from the start, so that those fired during a call are not missed.
void StateTest::ListenToNotices() {
  // Needed anew at each start, as the EventComponent was destroyed with the engine.
  Listen<BagChangedEventArgs>();
  Listen<BagBatchRemoveEventArgs>();
  Listen<BagSortEventArgs>();
  Listen<RequestUpdateUIDataEventArgs>();
  Listen<DeblockStroageGridSuccessEventArgs>();
  Listen<RequestUpdateStroageUIDataEventArgs>();
  Listen<CharacterHiredEventArgs>();
  Listen<CharacterSelectedEventArgs>();
  Listen<UpdateCharacterDataEventArgs>();
  Listen<RequestCheckRedPointTipEventArgs>();
  Listen<UpgradeTalentSkillSuccessEventArgs>();
  Listen<ResetCharacterTalentDataSuccessEventArgs>();
  Listen<AddSuitEquipToTrainSuccessEventArgs>();
  Listen<RequestCheckTrainRedPointTipEventArgs>();
  Listen<RequestOpenFreeBoxEventArgs>();
  Listen<FreeBoxTimeSpeedUpSuccessEventArgs>();
  Listen<WatchAdRefurbishCurrencyBoxSuccessEventArgs>();
  Listen<UpdateCurrencyBoxDataEventArgs>();
  Listen<GoldChangedEventArgs>();
  Listen<GemChangedEventArgs>();
  Listen<ClaimDailyMoreGoldSuccessEventArgs>();
  Listen<RequestCheckForgeEquipmentEventArgs>();
  Listen<RequestMainRedPointTipEventArgs>();
}

// The order matters. The counters subscribe before the first frame so that notices from start-up
// are counted, and the three events follow that frame because until then no component has
// subscribed to them.
void StateTest::Start() {
  Launch();
  ListenToNotices();
  Frames();  // The components start and subscribe.
  GameEntry::Event->Fire(this, ReadyInitiaGameDataEventArgs{});
  GameEntry::Event->Fire(this, StartInitGameDataEventArgs{});
  GameEntry::Event->Fire(this, InitiaGameDataFinishedEventArgs{});
  Frames();
  Frames();
}

// The folder is replaced after the kill, so the old engine no longer uses it. The clock and the
// tables stay as they are.
void StateTest::NewGame() {
  Kill();
  m_data = std::make_unique<TempFolder>();
  Start();
}

// Ends the game without a last frame or a loss of focus, so nothing gets a final chance to be
// handled in either. The listener goes before the engine it is subscribed in. Calling this twice
// does no harm, which the destructor relies on.
void StateTest::Kill() {
  m_listener.reset();
  m_engine.reset();
}

void StateTest::KillAndRestart(double secondsAway) {
  Kill();
  // Moved while no engine exists, so the time counts as time away and not as time played. A
  // negative value sets the clock back.
  clock.Advance(secondsAway);
  Start();
  ExpectPiecesInPlace();
}

void StateTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The clock moves by the same step as the engine, so that time played and time on the clock
    // agree.
    clock.Advance(TestEngine::kFrame);
    m_engine->Step(TestEngine::kFrame);
  }
}

void StateTest::LoseFocus() { m_engine->SetFocus(false); }

// Unlike a kill, this keeps the engine and its components: the clock moves on without a frame, and
// the return of the focus tells them to catch up. The value may be negative.
void StateTest::LeaveFor(double seconds) {
  m_engine->SetFocus(false);
  clock.Advance(seconds);
  m_engine->SetFocus(true);
  Frames();
}

// Returns the names of the forms in the order in which they were logged and removes their lines,
// so the next call starts afresh. Other errors stay for TakeErrors.
std::vector<std::string> StateTest::TakePopups() {
  if (m_engine) Frames(2);  // A form fails to load on a later frame, having no template here.
  std::vector<std::string> popups;
  std::erase_if(m_log.errors, [&](const std::string& line) {
    const size_t at = line.find(kFormError);
    if (at == std::string::npos) return false;
    const std::string_view rest = std::string_view(line).substr(at + std::string_view(kFormError).size());
    // The name runs from the end of the prefix to the next dot, such as AwardUIForm. It is copied,
    // because the line it points into is about to be erased.
    popups.emplace_back(rest.substr(0, rest.find('.')));
    return true;
  });
  return popups;
}

// Empties the log. Form errors are thrown away here, so popups that matter must be taken first. No
// frame is run, so an error that would come in a later frame is not included yet.
std::vector<std::string> StateTest::TakeErrors() {
  const auto isForm = [](const std::string& line) { return line.find(kFormError) != std::string::npos; };
  std::erase_if(m_log.errors, isForm);
  return std::exchange(m_log.errors, {});
}

void StateTest::ExpectPiecesInPlace() const { EXPECT_THAT(CheckPiecePlaces(Store()), IsEmpty()); }

}  // namespace Lumenfall
