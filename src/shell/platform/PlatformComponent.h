#pragma once

#include "shell/platform/PlatformComponentBase.h"

namespace Lumenfall {

// The bridge to the Android side, which shows the adverts. shell/ads/Adverts.h has the game's uses of it.
class PlatformComponent : public PlatformComponentBase {
 public:
  // Made on first use, on a scene object of its own; it ends with the scene.
  static PlatformComponent& Instance();

  void Init() {}
  void ChangingClassName() override { mClassName = kAndroidBridgeClass; }

  // The callback waits for the placement's first final answer. A later one for the same placement replaces it.
  void ShowAd(AdsType type, Text placeId, PlatformCallback callBack = {}) override;
  void CloseAd(AdsType type) override;

  void OnMessage(std::string_view method, std::string_view text) override;
  // Both take "type#status#placement#...". A malformed reply is logged and changes nothing.
  void AdStatusListen(std::string_view data) override;
  void OnVideoAdReward(std::string_view data) override;

  // The placement of the last request.
  std::string TestPlaceId;

 private:
  static inline Handle<PlatformComponent> _instance;
};

}  // namespace Lumenfall
