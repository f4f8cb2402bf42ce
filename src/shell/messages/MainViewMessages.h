#pragma once

#include "framework/event/EventArgs.h"

// The tab bar and its pages, and the guides.
namespace Lumenfall {

// The main view's pages, numbered from 1 in tab order, as the tabs and these messages number them.
namespace MainPage {
inline constexpr int kStorage = 1;
inline constexpr int kHero = 2;
inline constexpr int kBattle = 3;
inline constexpr int kShop = 4;
inline constexpr int kFurnace = 5;
}  // namespace MainPage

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
