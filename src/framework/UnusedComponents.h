#pragma once

#include <string>

#include "framework/FrameworkComponent.h"
#include "framework/event/EventArgs.h"

namespace Lumenfall {

// The registry has a place for each of these, but the game asks nothing of them.
class BaseComponent : public FrameworkComponent {};
class ConfigComponent : public FrameworkComponent {};
class DataNodeComponent : public FrameworkComponent {};
class DebuggerComponent : public FrameworkComponent {};
class DownloadComponent : public FrameworkComponent {};
class FsmComponent : public FrameworkComponent {};
class NetworkComponent : public FrameworkComponent {};
class WebRequestComponent : public FrameworkComponent {};

// Start-up listens for these, though nothing loads a configuration asset.
struct LoadConfigSuccessEventArgs : EventArgs<LoadConfigSuccessEventArgs> {
  std::string ConfigAssetName;
};
struct LoadConfigFailureEventArgs : EventArgs<LoadConfigFailureEventArgs> {
  std::string ConfigAssetName;
  std::string ErrorMessage;
};

}  // namespace Lumenfall
