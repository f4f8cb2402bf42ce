/*
 * Turns short asset names into full paths and passes requests for forms and pictures to the UI and
 * resource components. Popups and toasts are narrower ways into `OpenUI`, and the sprite loaders
 * all end in the one that takes a full path.
 */
#include "shell/ui/UIExtension.h"

#include "framework/resource/ResourceComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetUtil.h"

namespace Lumenfall::UIExtension {
namespace {

constexpr int kFormLoadPriority = 50;

}  // namespace

std::optional<int> OpenUI(std::string_view uiAssetName, std::string_view uiGroupName, bool isAllowMultiInstance,
                          bool canPauseCoveredUIForm, std::any userData) {
  UIComponent& ui = *GameEntry::UI;
  const std::string path = AssetUtil::GetUIFormAsset(uiAssetName);
  // Loading has to be checked as well as open, because a form opens on a later frame; otherwise
  // two quick requests would both go through.
  if (!isAllowMultiInstance && (ui.IsLoadingUIForm(path) || ui.HasUIForm(path))) return std::nullopt;
  return ui.OpenUIForm(path, uiGroupName, kFormLoadPriority, canPauseCoveredUIForm, std::move(userData));
}

std::optional<int> OpenPopup(std::string_view name, std::any userData) {
  // "TipUIForm" becomes "Popup/TipUIForm" before the path is built.
  return OpenUI(fmt::format("Popup/{}", name), kPopupGroup, false, false, std::move(userData));
}

// Toasts share the one-instance rule: while one is open or loading, a new text is dropped, and the
// caller is not told.
void ShowToastText(std::string text) { OpenPopup("TipUIForm", std::move(text)); }

bool HasUIForm(std::string_view uiAssetName, std::string_view uiGroupName) {
  const std::string path = AssetUtil::GetUIFormAsset(uiAssetName);
  if (uiGroupName.empty()) return GameEntry::UI->HasUIForm(path);
  const UIGroup* group = GameEntry::UI->GetUIGroup(uiGroupName);
  // An unknown group gives false, even if the form is open in another group.
  return group && group->HasUIForm(path);
}

bool IsLoadingUIForm(std::string_view uiAssetName) {
  return GameEntry::UI->IsLoadingUIForm(AssetUtil::GetUIFormAsset(uiAssetName));
}

// The callback is tied to `owner`, so pass the object whose data it touches.
void LoadSprite(const Tracked* owner, std::string path, SpriteLoaded onLoaded) {
  GameEntry::Resource->LoadTexture(owner, std::move(path), ResourceComponent::kDefaultPriority, std::move(onLoaded));
}

void LoadSprite(const Tracked* owner, std::string_view folderPath, std::string_view assetPath, SpriteLoaded onLoaded) {
  LoadSprite(owner, AssetUtil::GetUISpriteAsset(folderPath, assetPath), std::move(onLoaded));
}

void LoadIconSprite(const Tracked* owner, std::string_view iconName, SpriteLoaded onLoaded) {
  LoadSprite(owner, AssetUtil::GetUIIconSpriteAsset(iconName), std::move(onLoaded));
}

}  // namespace Lumenfall::UIExtension
