// Faults that random play found, each played back the way it was first met.
#include <gmock/gmock.h>

#include "playtest/Saves.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "ui/equip/EquipItemView.h"
#include "ui/slots/Slot.h"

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
  const auto shown = [&player](std::string_view cell) {
    const EquipRef piece = EquipItemView::PieceOf(player.Find(cell).Require<Slot>().GetItem());
    return piece ? piece->Id : 0;
  };

  player.Tap("TavernView/BagSlot/EquipItemView");
  player.WaitFor("EquipPropertyView/Tapped");
  EXPECT_FALSE(player.Shows("EquipPropertyView/btn_equip")) << "nobody to wear it";
  // A wear asked for all the same, as by a popup that was open before.
  player.Find("TavernView/BagSlot/EquipItemView").Require<EquipItemView>().OnTakeOn();
  player.Frames(3);
  EXPECT_TRUE(GameEntry::Bag->HasEquipment(sword));
  EXPECT_EQ(shown("TavernView/Body/MAIN"), 0);
  EXPECT_EQ(shown("TavernView/BagSlot"), sword);
}

}  // namespace
}  // namespace Lumenfall
