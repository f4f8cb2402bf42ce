#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/draw/Sprite.h"
#include "framework/FrameworkComponent.h"

namespace Lumenfall {

// The sprite atlases of the interface, which start-up loads before the main view opens.
class IconComponent : public FrameworkComponent {
 public:
  using AtlasRef = std::shared_ptr<const SpriteAtlas>;

  // Answers with a queued LoadIconSuccessEventArgs, or logs an error and emits LoadFailed.
  void LoadSpriteAtlas(const std::string& atlasName, std::any userData = {});

  // Null when the atlas is not loaded. Also null, and logged as an error, when it has no such sprite.
  SpriteRef GetSprite(std::string_view atlasName, std::string_view spriteName) const;

  // For an atlas that is wanted once and not kept here. Unanswered while the component is disabled.
  void RequestAtlas(const std::string& tag, std::function<void(const AtlasRef&)> callback);

  // The asset's path, and the reason.
  Signal<const std::string&, const std::string&> LoadFailed;

 private:
  std::map<std::string, AtlasRef, std::less<>> atlasDic;
};

}  // namespace Lumenfall
