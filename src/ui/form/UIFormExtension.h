#pragma once

#include "engine/time/Routine.h"
#include "shell/ui/UIExtension.h"

namespace Lumenfall {

class CanvasGroup;
class Slider;
class UGuiForm;

// Rows of the form table.
enum class UIFormId { MainUIForm = 100, ShopUIForm = 101 };

// The form helpers that need a form's class or the form table.
namespace UIExtension {

// As OpenUI, with the row's values. An id without a row is logged as a warning.
std::optional<int> OpenUIForm(int uiFormId, std::any userData = {});
std::optional<int> OpenUIForm(UIFormId uiFormId, std::any userData = {});

// Null unless it is open. Without a group name it searches every group.
UGuiForm* GetUIForm(std::string_view uiAssetName, std::string_view uiGroupName = {});
void CloseUIForm(UGuiForm& uiForm);

// Linear; a duration of 0 sets the value without waiting.
Routine FadeToAlpha(Handle<CanvasGroup> canvasGroup, float alpha, float duration);
Routine SmoothValue(Handle<Slider> slider, float value, float duration);

}  // namespace UIExtension
}  // namespace Lumenfall
