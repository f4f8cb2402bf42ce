// Faults that random play found, each played back the way it was first met.
#include <gmock/gmock.h>

#include "playtest/Saves.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"

namespace Lumenfall {
namespace {

constexpr int kShortsword = 10101001;

TEST(RandomPlay, APieceWornBeforeAnyHeroIsHiredStaysInTheBag) {
  TestPlayer player;
  player.Start();
  PassTheStory(player);
  ASSERT_TRUE(GameEntry::Character->GetAllCharacterId().empty());
  const int64_t sword = GameEntry::Bag->AddEquip(kShortsword, 1);
  player.Frames(2);

  player.Tap("TavernView/BagSlot/EquipItemView");
  player.WaitFor("EquipPropertyView/btn_equip");
  player.Tap("EquipPropertyView/btn_equip");
  player.Advance(0.5f);
  EXPECT_TRUE(GameEntry::Bag->HasEquipment(sword));
}

}  // namespace
}  // namespace Lumenfall
