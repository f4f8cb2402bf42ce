#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/draw/Sprite.h"
#include "framework/localization/Translate.h"

// Opening forms by name, and loading loose pictures. What needs a form's class is in ui/form/UIFormExtension.h.
namespace Lumenfall::UIExtension {

inline constexpr char kDefaultGroup[] = "Default";
inline constexpr char kPopupGroup[] = "Popup";

// Gives the opening's serial id; the form opens on a later frame. Unless several instances are allowed, a request for
// a form that is open or loading is dropped and gives nothing.
std::optional<int> OpenUI(std::string_view uiAssetName, std::string_view uiGroupName, bool isAllowMultiInstance,
                          bool canPauseCoveredUIForm, std::any userData = {});
// The template "Popup/" + name, one instance at a time.
std::optional<int> OpenPopup(std::string_view name, std::any userData = {});

// The toast's user data is its text, as a std::string.
void ShowToastText(std::string text);
// The values fill the text's placeholders.
template <class... Values>
void ShowToast(std::string_view key, const Values&... values) {
  ShowToastText(Translate(key, values...));
}

// Without a group name it searches every group.
bool HasUIForm(std::string_view uiAssetName, std::string_view uiGroupName = {});
bool IsLoadingUIForm(std::string_view uiAssetName);

// Each calls back on a later frame, unless the load fails or the owner is gone by then.
using SpriteLoaded = std::function<void(const SpriteRef&)>;
void LoadSprite(const Tracked* owner, std::string path, SpriteLoaded onLoaded);
void LoadSprite(const Tracked* owner, std::string_view folderPath, std::string_view assetPath, SpriteLoaded onLoaded);
void LoadIconSprite(const Tracked* owner, std::string_view iconName, SpriteLoaded onLoaded);

}  // namespace Lumenfall::UIExtension
