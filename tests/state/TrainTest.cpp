/*
 * Hands equipment in to a hero's suits by message and checks what becomes of the piece, the suit's
 * progress and its attributes. A piece starts in the bag, and an accepted hand-in removes it from
 * the bag or storage and from the equipment, marks the part as collected and fires a success
 * message. A refused one changes none of this. Restarts show that both sides of the exchange reach
 * the save together, and that a stored record grows with the tables.
 */
#include "shell/messages/BagMessages.h"
#include "shell/messages/HeroMessages.h"
#include "state/GameDataComponent.h"
#include "state/StateFixture.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/storage/StroageComponent.h"
#include "state/train/TrainComponent.h"

namespace Lumenfall {
namespace {

// Hero 1's suit 11 takes a sword and a hat of quality 2 at level 1.
constexpr int kHero = 1;
constexpr int kOtherHero = 2;
constexpr int kSuit = 11;
constexpr int kSuitSword = 10102001;
constexpr int kSuitHat = 10302001;
// No suit takes this one until the last test adds suit 12.
constexpr int kPlainSword = 10101001;

struct Training : StateTest {
  TrainComponent& Train() const { return *GameEntry::MyTrain; }

  void Hire(int hero) { Send(RequestCallHeroEventArgs::Create({}, hero)); }
  int64_t InBag(int row, int level = 1) {
    const int64_t id = GameEntry::Bag->AddEquip(row, level);
    Frames();
    return id;
  }
  // An id without a piece is sent with row 0, so that the request still reaches the component and
  // is refused there.
  void HandIn(int64_t id, int hero = kHero) {
    const EquipRef piece = GameEntry::Equip->GetEquip(id);
    Send(RequestAddEquipToTrainEventArgs::Create({}, hero, piece ? piece->CfgId : 0, id));
  }
  bool Exists(int64_t id) const { return GameEntry::Equip->GetEquip(id) != nullptr; }
  bool Collected(int row) const { return Train().Item(kHero, kSuit, row); }
};

TEST_F(Training, AHandInSurvivesAKillStraightAfter) {
  Start();
  Hire(kHero);
  const int64_t sword = InBag(kSuitSword);
  EXPECT_TRUE(Train().HasCollecableSuitEquipment(kHero));
  // Drops the notices that hiring and filling the bag fired, so that the hand-in's own can be
  // counted.
  Heard<RequestCheckTrainRedPointTipEventArgs>();
  HandIn(sword);
  EXPECT_EQ(Heard<AddSuitEquipToTrainSuccessEventArgs>(), 1);
  EXPECT_EQ(Heard<RequestUpdateStroageUIDataEventArgs>(), 1);
  EXPECT_EQ(Heard<RequestCheckTrainRedPointTipEventArgs>(), 2);  // The bag's and the training's.
  // The only frame since the request is the one that Send played, so its end must have saved the
  // whole exchange.
  KillAndRestart();
  EXPECT_TRUE(Collected(kSuitSword));
  EXPECT_FALSE(Exists(sword));
  EXPECT_FALSE(GameEntry::Bag->HasEquipment(sword));
  int collected = 0;
  int total = 0;
  Train().GetCollectProgress(kHero, kSuit, collected, total);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(total, 2);
  EXPECT_FALSE(Train().IsFinishedTrain(kHero, kSuit));
  // An unfinished suit gives nothing yet, however many parts are in.
  EXPECT_EQ(Train().GetCharacterAttributesData(kHero).Hp, 0);
}

TEST_F(Training, TheLastPartFromStorageFinishesTheSuit) {
  Start();
  Hire(kHero);
  HandIn(InBag(kSuitSword));
  const int64_t hat = InBag(kSuitHat);
  // Moves the hat from bag to storage within one frame, so that the hand-in has to find it there.
  GameEntry::Bag->RemoveEquip(hat);
  GameEntry::MyStroage->AddEquip(hat);
  Frames();
  HandIn(hat);
  KillAndRestart();
  EXPECT_FALSE(GameEntry::MyStroage->HasEquip(hat));
  EXPECT_FALSE(Exists(hat));
  EXPECT_TRUE(Train().IsFinishedTrain(kHero, kSuit));
  EXPECT_FALSE(Train().HasNotCollectedSuit(kHero));
  // The suit's 50 arrive only with its second and last part.
  EXPECT_EQ(Train().GetCharacterAttributesData(kHero).Hp, 50);
}

TEST_F(Training, APieceThatNoSuitTakesIsRefusedAndKept) {
  Start();
  Hire(kHero);
  Hire(kOtherHero);
  const int64_t plain = InBag(kPlainSword);
  // The right row for the suit, but at level 10 where the suit takes level 1.
  const int64_t highLevel = InBag(kSuitSword, 10);
  const int64_t worn = InBag(kSuitHat);
  GameEntry::Bag->RemoveEquip(worn);
  // Hero 2 wears the hat, which keeps hero 1 from handing it in.
  GameEntry::Character->ReplaceEquip(kOtherHero, EquipType::HAT, worn);
  const int64_t inFurnace = InBag(kSuitSword);
  GameEntry::MyGameData->AddEquipmentCache(inFurnace, 0);
  Frames();
  const int64_t forAnother = InBag(kSuitSword);
  // Three swords of this row exist, but one has the wrong level and one is in the furnace, so a
  // single one qualifies.
  EXPECT_THAT(Train().GetEquipArchieveIdByEquipmentDataRowId(kHero, kSuitSword, 1), ElementsAre(forAnother));
  EXPECT_THAT(Train().GetEquipArchieveIdByEquipmentDataRowId(kHero, kSuitHat, 1), IsEmpty());
  Heard<RequestCheckTrainRedPointTipEventArgs>();
  Heard<BagBatchRemoveEventArgs>();

  for (const int64_t id : {plain, highLevel, worn, inFurnace}) HandIn(id);
  HandIn(forAnother, kOtherHero);  // Hero 2 has no suit.
  HandIn(12345);                   // No such piece.
  EXPECT_EQ(Heard<AddSuitEquipToTrainSuccessEventArgs>(), 0);
  EXPECT_EQ(Heard<RequestCheckTrainRedPointTipEventArgs>(), 0);
  for (const int64_t id : {plain, highLevel, worn, inFurnace, forAnother}) EXPECT_TRUE(Exists(id));
  EXPECT_FALSE(Collected(kSuitSword));
  EXPECT_FALSE(Collected(kSuitHat));

  // The piece refused for hero 2 is still good for hero 1.
  HandIn(forAnother);
  const int64_t second = InBag(kSuitSword);
  HandIn(second);  // The part is collected already.
  // Counts both hand-ins since the last check; only the first succeeded.
  EXPECT_EQ(Heard<AddSuitEquipToTrainSuccessEventArgs>(), 1);
  EXPECT_TRUE(Exists(second));
}

TEST_F(Training, AHeroBelowTheSuitsLevelCannotHandIn) {
  tables["Train"][0]["LimitLevel"] = "10";
  Start();
  Hire(kHero);
  // The sword matches the raised limit, so the refusal is due to the hero, who is still at level
  // 1.
  const int64_t sword = InBag(kSuitSword, 10);
  EXPECT_FALSE(Train().HasCollecableSuitEquipment(kHero));
  HandIn(sword);
  EXPECT_TRUE(Exists(sword));
  EXPECT_FALSE(Collected(kSuitSword));
}

TEST_F(Training, HeroesAndSuitsThatTheTablesGainedJoinAStoredRecord) {
  Start();
  Hire(kHero);
  HandIn(InBag(kSuitSword));
  Kill();
  // The tables grow between the kill and the next start, so the save knows nothing of hero 3 or of
  // suits 12 and 31.
  tables["Character"].push_back({{"Id", "3"}});
  tables["Train"].push_back(
      {{"Id", "12"}, {"CharacterId", "1"}, {"SuitId", "12"}, {"LimitLevel", "1"}, {"Attribute", "Fire,5"}});
  tables["Train"].push_back(
      {{"Id", "31"}, {"CharacterId", "3"}, {"SuitId", "31"}, {"LimitLevel", "1"}, {"Attribute", "Ice,5"}});
  tables["Suit"].push_back({{"Id", "12"}, {"SuitPart", "10101001"}});
  tables["Suit"].push_back({{"Id", "31"}, {"SuitPart", "10301001"}});
  Start();
  EXPECT_TRUE(Collected(kSuitSword));
  // The hat is still open from suit 11 and the plain sword comes from suit 12; the sword handed in
  // before the kill stays out.
  EXPECT_THAT(Train().GetCharacterNotCollectedEquipmentSet(kHero), ElementsAre(kSuitHat, kPlainSword));
  ASSERT_NE(Train().Item(3, 31), nullptr);

  const int64_t sword = InBag(kPlainSword);
  HandIn(sword);
  EXPECT_TRUE(Train().IsFinishedTrain(kHero, 12));
  // Suit 12 has a single part, so one hand-in finishes it and brings its Fire, while suit 11
  // remains unfinished.
  EXPECT_EQ(Train().GetCharacterAttributesData(kHero).Fire, 5);
}

}  // namespace
}  // namespace Lumenfall
