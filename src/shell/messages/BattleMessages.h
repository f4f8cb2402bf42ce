#pragma once

#include "framework/event/EventArgs.h"

// The adventure slots and the tower.
namespace Lumenfall {

struct RequestSelectHeroGoToBattleEventArgs : EventArgs<RequestSelectHeroGoToBattleEventArgs> {
  int BattleSceneId = 0;  // The slot's index.
  int CharacterId = 0;
};
struct RequestChapterUnLockEventArgs : EventArgs<RequestChapterUnLockEventArgs> {
  int Index = 0;  // The chapter that has just been unlocked.
};
struct OnBattleSpeedUpTimeEventArgs : EventArgs<OnBattleSpeedUpTimeEventArgs> {
  int Index = 0;  // The slot's.
};
struct BattleRefreshTowerEventArgs : EventArgs<BattleRefreshTowerEventArgs> {};
struct GetBattleRewardEventArgs : EventArgs<GetBattleRewardEventArgs> {};
struct RequestCloseAreaUIFormEventArgs : EventArgs<RequestCloseAreaUIFormEventArgs> {};

}  // namespace Lumenfall
