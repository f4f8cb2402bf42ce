#pragma once

#include <string>

#include "framework/event/EventArgs.h"

// Start-up and the application's focus.
namespace Lumenfall {

// The game-data hand-shake, queued in this order. The table cache fills on the first; the state components read their
// records on the third.
struct ReadyInitiaGameDataEventArgs : EventArgs<ReadyInitiaGameDataEventArgs> {};
struct ReadyInitiaGameDataFinishedEventArgs : EventArgs<ReadyInitiaGameDataFinishedEventArgs> {};
struct StartInitGameDataEventArgs : EventArgs<StartInitGameDataEventArgs> {};
struct InitiaGameDataFinishedEventArgs : EventArgs<InitiaGameDataFinishedEventArgs> {};

// Asks for the list-item templates, and says that all have arrived.
struct RequestLoadShopUIFormDependentAssetsEventArgs : EventArgs<RequestLoadShopUIFormDependentAssetsEventArgs> {};
struct LoadShopUIFormDependentAssetsFinishedEventArgs : EventArgs<LoadShopUIFormDependentAssetsFinishedEventArgs> {};

struct LoadIconSuccessEventArgs : PlainEventArgs<LoadIconSuccessEventArgs> {
  std::string AtlasName;
  std::any UserData;  // Whatever came with the request.
};

// Only fired once the hand-shake has ended.
struct OnApplicationFocusEventArgs : EventArgs<OnApplicationFocusEventArgs> {
  bool Focus = false;
};

}  // namespace Lumenfall
