/*
 * Puts configuration reads behind a component. Every getter forwards to the one manager the
 * component owns, and the manager's change signal is passed on through the component's own, so
 * listeners need not know the manager.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/FrameworkComponent.h"
#include "shell/config/RemoteConfigManager.h"

namespace Lumenfall {

// Named configuration values. Only the pacing of interstitials reads any.
class RemoteConfigComponent : public FrameworkComponent {
 public:
  RemoteConfigComponent() {
    // The default member initialiser below has already built the manager when this body runs.
    remoteConfigManager->OnConfigChanged.Connect(this, [this] { OnConfigChanged.Emit(); });
  }

  std::string getStringByKey(const std::string& key) const { return remoteConfigManager->getStringByKey(key); }
  int getIntByKey(const std::string& key) const { return remoteConfigManager->getIntByKey(key); }
  double getDoubleByKey(const std::string& key) const { return remoteConfigManager->getDoubleByKey(key); }
  bool getBooleanByKey(const std::string& key) const { return remoteConfigManager->getBooleanByKey(key); }
  void fetchConfig() { remoteConfigManager->fetchConfig(); }

  Signal<> OnConfigChanged;

 private:
  std::unique_ptr<BaseRemoteConfigManager> remoteConfigManager = std::make_unique<EditorRemoteConfigManager>();
};

}  // namespace Lumenfall
