#pragma once

#include "framework/event/EventArgs.h"

// The tab bar, whose pages are 1 storage, 2 heroes, 3 battle, 4 shop and 5 furnace, and the guides.
namespace Lumenfall {

struct MainViewChangedEventArgs : PlainEventArgs<MainViewChangedEventArgs> {
  int Index = 0;
  std::any UserData;

  // Keeps the tab: only the user data could hold on to something of the game.
  void Clear() { UserData.reset(); }
};
struct RequestMainRedPointTipEventArgs : EventArgs<RequestMainRedPointTipEventArgs> {
  int Index = 0;
  bool IsActive = false;
};

// The player has done what the open guide was waiting for.
struct RequestCloseTutorialUIFromEventArgs : EventArgs<RequestCloseTutorialUIFromEventArgs> {};
// The reward popup has opened; has closed.
struct RequestOpenBoxTutorialUIFromEventArgs : EventArgs<RequestOpenBoxTutorialUIFromEventArgs> {};
struct RequestCloseAwardTutorialUIFromEventArgs : EventArgs<RequestCloseAwardTutorialUIFromEventArgs> {};
// A piece has been tapped; has been put on or taken off.
struct RequestOpenEquipTutorialUIFromEventArgs : EventArgs<RequestOpenEquipTutorialUIFromEventArgs> {};
struct RequestWearEquipTutorialUIFromEventArgs : EventArgs<RequestWearEquipTutorialUIFromEventArgs> {};

}  // namespace Lumenfall
