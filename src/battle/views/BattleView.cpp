/*
 * Resets every hero's state when the page starts, opens the slots already earned and then listens
 * for further chapters.
 */
#include "battle/views/BattleView.h"

#include "battle/views/Common.h"
#include "battle/views/slot/BattleScene.h"
#include "shell/messages/BattleMessages.h"
#include "state/character/CharacterComponent.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(BattleView);

void BattleView::Bind(Fields& field) { field("battleScenes", battleScenes); }

void BattleView::Start() {
  // No run outlives the game. The slots start next, and mark again the heroes whose results are waiting.
  CharacterComponent& heroes = *GameEntry::Character;
  for (const int id : heroes.GetCharacterIdList()) {
    if (CharacterData* hero = heroes.Get(id)) hero->state = 0;
    heroes.SaveData(id);
  }
  OpenSlots(heroes.GetMaxDeblockedStage());
  Events().Subscribe<RequestChapterUnLockEventArgs>(
      this, [this](const RequestChapterUnLockEventArgs& unlocked) { OpenSlots(unlocked.Index); });
}

// Slot 0 is left out, as it needs no opening here. With needed chapters {0, 2, 5}, chapter 3 opens
// slot 1 only. Slots already earned are opened again on each call.
void BattleView::OpenSlots(int chapter) {
  const std::vector<int>& needed = Config().CombatPosition;
  for (size_t slot = 1; slot < std::min(battleScenes.size(), needed.size()); ++slot) {
    if (chapter >= needed[slot]) battleScenes[slot]->Open();
  }
}

}  // namespace Lumenfall
