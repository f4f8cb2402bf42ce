/*
 * Checks the checker that the fixture runs after each restart and at the end of a test. The first
 * test breaks the rule that a piece with a record lies in exactly one place, once in each way, and
 * compares the messages; the second makes and mends one breach while a watch looks on.
 */
#include "state/GameDataComponent.h"
#include "state/PiecePlaces.h"
#include "state/StateFixture.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/storage/StroageData.h"

namespace Lumenfall {
namespace {

using testing::UnorderedElementsAre;

struct PiecePlaces : StateTest {};

TEST_F(PiecePlaces, EveryBreachIsNamed) {
  Start();
  GameEntry::Character->HireCharacter(1);
  const int64_t twice = GameEntry::Bag->AddEquip(10101001, 1);
  const int64_t nowhere = GameEntry::Bag->AddEquip(10301001, 1);
  // Only the cell is emptied, so the record remains without a place.
  GameEntry::Bag->RemoveEquip(nowhere);
  const int64_t deleted = GameEntry::Bag->AddEquip(10302001, 1);
  GameEntry::MyGameData->AddEquipmentCache(deleted, 0);
  GameEntry::Equip->RemoveEquip(deleted);
  // The hero gets the piece while bag cell 0 still holds it.
  GameEntry::Character->ReplaceEquip(1, EquipType::MAIN, twice);

  auto storage = *Store().GetObject<StroageData>(StroageData::kKey);
  // No record was ever made for 777; it is put into the stored data behind the components' backs.
  storage.StroageDict[1][2].EquipId = 777;
  Store().SetObject(StroageData::kKey, storage);

  EXPECT_THAT(CheckPiecePlaces(Store()),
              UnorderedElementsAre(fmt::format("piece {} is in bag cell 0 and slot 1 of hero 1", twice),
                                   fmt::format("piece {} is nowhere", nowhere),
                                   fmt::format("piece {} is in the furnace list, but has no record", deleted),
                                   "piece 777 is in storage cell 6, but has no record"));
  // With the engine gone, TearDown skips its own check, which would fail on these breaches.
  Kill();
}

TEST_F(PiecePlaces, TheWatchJudgesAgainAfterEveryChange) {
  Start();
  PiecePlacesWatch watch;
  EXPECT_THAT(watch.Check(Store()), IsEmpty());
  const int64_t id = GameEntry::Bag->AddEquip(10101001, 1);
  EXPECT_THAT(watch.Check(Store()), IsEmpty());
  GameEntry::Equip->RemoveEquip(id);
  EXPECT_THAT(watch.Check(Store()), ElementsAre(HasSubstr("but has no record")));
  // Nothing changed in between, yet the breach is still reported.
  EXPECT_THAT(watch.Check(Store()), ElementsAre(HasSubstr("but has no record")));
  GameEntry::Bag->RemoveEquip(id);
  EXPECT_THAT(watch.Check(Store()), IsEmpty());
  Frames();
}

}  // namespace
}  // namespace Lumenfall
