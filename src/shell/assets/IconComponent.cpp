/*
 * Loads sprite atlases and finds sprites in those it holds. LoadSpriteAtlas stores an atlas under
 * its short name and then announces it, and GetSprite looks only in that store. RequestAtlas hands
 * the atlas to the caller's callback and leaves the store alone.
 */
#include "shell/assets/IconComponent.h"

#include "engine/core/Log.h"
#include "framework/event/EventComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetUtil.h"
#include "shell/messages/StartupMessages.h"

namespace Lumenfall {

void IconComponent::LoadSpriteAtlas(const std::string& atlasName, std::any userData) {
  const std::string path = AssetUtil::GetUIIconSpriteAtlasAsset(atlasName);
  GameEntry::Resource->LoadAtlas(
      this, path, ResourceComponent::kDefaultPriority,
      [this, atlasName, userData = std::move(userData)](const AtlasRef& atlas) {
        // Stored before the event is queued, so a handler can call GetSprite at once. If the name
        // is already present the first atlas stays, and the event still goes out.
        atlasDic.emplace(atlasName, atlas);
        GameEntry::Event->Fire(this, LoadIconSuccessEventArgs::Create(atlasName, userData));
      },
      [this, path](const std::string& error) {
        Log::Error("{}", error);
        LoadFailed.Emit(path, error);
      });
}

SpriteRef IconComponent::GetSprite(std::string_view atlasName, std::string_view spriteName) const {
  const auto atlas = atlasDic.find(atlasName);
  // An atlas that is not loaded yields null without a log line, while a missing sprite is logged;
  // callers have to accept null in both cases.
  if (atlas == atlasDic.end()) return nullptr;
  SpriteRef sprite = atlas->second->Find(spriteName);
  if (!sprite) Log::Error("The atlas '{}' has no sprite '{}'.", atlasName, spriteName);
  return sprite;
}

void IconComponent::RequestAtlas(const std::string& tag, std::function<void(const AtlasRef&)> callback) {
  // While the component is inactive the request is dropped without callback or log line. A failed
  // load does not reach the callback either, so a caller cannot count on an answer.
  if (!IsActiveAndEnabled()) return;
  const std::string path = AssetUtil::GetUIIconSpriteAtlasAsset(tag);
  GameEntry::Resource->LoadAtlas(
      this, path, ResourceComponent::kDefaultPriority,
      [tag, path, askedAt = GameTime(), callback = std::move(callback)](const AtlasRef& atlas) {
        callback(atlas);
        Log::Info("请求图集成功{}_{}_{}_", path, tag, GameTime() - askedAt);
      },
      [](const std::string& error) { Log::Error("请求图集失败{}", error); });
}

}  // namespace Lumenfall
