/*
 * Scripts the random draws behind a piece of equipment and compares its attributes, stars and
 * strength with values worked out by hand. Integers and fractions are separate queues, each used
 * up in order, so a changed order of draws changes the piece. Pieces made through the bag are kept
 * and read back after a kill, whereas samples are not.
 */
#include "shell/messages/BagMessages.h"
#include "state/StateFixture.h"
#include "state/bag/BagComponent.h"
#include "state/equipment/EquipmentComponent.h"

namespace Lumenfall {
namespace {

// Every range of the fixture is [8, 12], with no factor of type or quality.
constexpr int kGoodSword = 10102001;

struct Equipment : StateTest {
  Equipment() {
    // Read in threes: a draw of 60 selects the second triple and so two random properties, a draw
    // of 0 the first and so none.
    tables["EquipQuality"][1]["MainAttributeNum"] = "0,50,0,2,50,80";
    tables["EquipQuality"][1]["StarRatio"] = "70,30";
  }

  EquipmentComponent& Pieces() const { return *GameEntry::Equip; }

  EquipRef Make(int row = kGoodSword) {
    // Goes through the bag, so the piece is stored as well as created.
    const EquipRef piece = Pieces().GetEquip(GameEntry::Bag->AddEquip(row, 1));
    Frames();
    return piece;
  }
};

TEST_F(Equipment, APieceIsRolledInTheOrderOfTheRules) {
  Start();
  // The main attribute, the number of properties (the second triple), then two names by position.
  random.integers = {0, 60, 4, 0};
  // One fraction for each value, main attribute first: 0.5 gives 10 in [8, 12], then 0 gives 8 and
  // 1 gives 12 before the factor of 0.8.
  random.fractions = {0.5f, 0, 1};
  const EquipRef piece = Make();
  // Both queues must be used up, which shows that no expected draw was left out.
  EXPECT_TRUE(random.integers.empty() && random.fractions.empty());
  EXPECT_EQ(piece->MainProperty.Type, "Physics");
  EXPECT_EQ(piece->MainProperty.Property, 10);
  ASSERT_EQ(piece->RandomProperty.size(), 2u);
  EXPECT_EQ(piece->RandomProperty[0].Type, "Physics");
  EXPECT_EQ(piece->RandomProperty[0].Property, 6);  // 0.8 × 8, truncated.
  EXPECT_EQ(piece->RandomProperty[1].Type, "Hp");
  EXPECT_EQ(piece->RandomProperty[1].Property, 9);  // 0.8 × 12, truncated.
  EXPECT_EQ(piece->MaxStar, 0);                     // The furnace is not open yet.
  EXPECT_EQ(piece->strength, 33);                   // 2 × (10 + 6) + 0.2 × 9.
  KillAndRestart();
  EXPECT_EQ(Pieces().GetEquip(piece->Id)->strength, 33);
}

TEST_F(Equipment, StarsRaiseTheStrengthUpToTheirLimitAndSurviveAKill) {
  tables["ClientConfig"][0]["ForgingUnlock"] = "0";
  Start();
  random.integers = {0, 0, 80};  // No random property; 80 passes the first 70 and lands in the next 30.
  random.fractions = {0.5f};
  const EquipRef piece = Make();
  EXPECT_TRUE(random.integers.empty());
  EXPECT_EQ(piece->MaxStar, 1);
  EXPECT_EQ(piece->strength, 20);
  // The first star reaches MaxStar, so the second call is refused and the strength stays at 22.
  EXPECT_TRUE(Pieces().EquipUpStar(piece->Id));
  EXPECT_FALSE(Pieces().EquipUpStar(piece->Id));
  Frames();
  KillAndRestart();
  const EquipRef stored = Pieces().GetEquip(piece->Id);
  EXPECT_EQ(stored->CurStar, 1);
  EXPECT_EQ(stored->strength, 22);
}

TEST_F(Equipment, AReforgeDrawsWholeValuesBelowTheMaximum) {
  Start();
  // No fractions are scripted, since the reforge replaces the values they would give; the integers
  // settle which properties the piece has.
  random.integers = {0, 60, 4, 0};
  const EquipRef piece = Make();
  // One integer for each value, main attribute first. The upper ends are excluded, so 11 and 8 are
  // the highest possible; 6 and 9 come from 0.8 × 8 and 0.8 × 12, truncated.
  random.integers = {11, 6, 8};  // Main in [8, 12); both properties in [6, 9).
  ASSERT_TRUE(Pieces().EquipReForge(piece->Id));
  EXPECT_TRUE(random.integers.empty());
  Frames();
  KillAndRestart();
  const EquipRef stored = Pieces().GetEquip(piece->Id);
  EXPECT_EQ(stored->MainProperty.Property, 11);
  EXPECT_EQ(stored->RandomProperty[0].Property, 6);
  EXPECT_EQ(stored->RandomProperty[1].Property, 8);
  // 34 + 1.6, truncated to 35.
  EXPECT_EQ(stored->strength, Truncate(2.0 * (11 + 6) + 0.2 * 8));
}

TEST_F(Equipment, ASampleIsNotKeptAndADeletedPieceIsGone) {
  Start();
  const size_t keys = Store().Keys().size();
  // With false the caller holds the piece, but it cannot be found by its id and adds no record to
  // the store.
  const EquipRef sample = Pieces().CreateEquip(kGoodSword, 1, false);
  ASSERT_TRUE(sample);
  EXPECT_EQ(Pieces().GetEquip(sample->Id), nullptr);
  EXPECT_EQ(Store().Keys().size(), keys);

  const EquipRef piece = Make();
  // Out of the bag first, so that no cell refers to the piece once it is deleted.
  GameEntry::Bag->RemoveEquip(piece->Id);
  Pieces().RemoveEquip(std::vector{piece->Id});
  Frames();
  EXPECT_EQ(Heard<RequestUpdateUIDataEventArgs>(), 1);
  KillAndRestart();
  EXPECT_EQ(Pieces().GetEquip(piece->Id), nullptr);
  // An unknown row gives null and one logged error, which has to be taken here or the test would
  // fail at its end.
  EXPECT_EQ(Pieces().CreateEquip(99, 1, true), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no Equipment row")));
}

}  // namespace
}  // namespace Lumenfall
