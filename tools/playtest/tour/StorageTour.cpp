#include "playtest/tour/Tour.h"
#include "shell/GameEntry.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"

namespace Lumenfall {

// The storage page with a few pieces: as it opens, while a piece is dragged over it, and in dismantle mode.
LUMENFALL_TOUR(Storage) {
  constexpr int kHero = 1;
  constexpr int kRows[] = {10101001, 10102001, 10103001, 10104001, 10105001};
  tour.Start();
  tour.Tap("StoryView");
  tour.Advance(6);
  tour.Tap("StoryView");
  // The storage opens with the second chapter.
  GameEntry::Character->HireCharacter(kHero);
  GameEntry::Character->SetCharacterChapterData(kHero, 2, 0);
  for (int i = 0; i < 7; ++i) GameEntry::Bag->AddEquip(kRows[i % 5], i == 0 ? 1 : 10 * i);
  tour.Tap("StorageTab/m_btnSelect");
  tour.Shot("MainView-storage-hint", 0.5f);
  tour.Tap("StorageView/FirstVisit");
  tour.Drag("StorageView/BagPanel/BagSlot[0]/EquipItemView", "StorageView/StroageSlot[3]");
  tour.Shot("MainView-storage");
  const Vec2 from = tour.Find("StorageView/BagPanel/BagSlot[1]/EquipItemView").WorldRect().Center();
  tour.PressAndMove(from, tour.Find("StorageView/StroageSlot[8]").WorldRect().Center());
  tour.Shot("MainView-storage-drag", 0);
  // The next press cuts that drag short, which moves nothing.
  tour.Tap("StorageView/BagPanel/Break");
  tour.Tap("StorageView/BagPanel/BagSlot[2]");
  tour.Shot("MainView-storage-dismantle");
  tour.Tap("StorageView/BagPanel/Sort");
  tour.Tap("StorageView/Storage/Right");
  tour.Shot("MainView-storage-pages");
}

}  // namespace Lumenfall
