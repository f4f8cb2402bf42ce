/*
 * Opens forms by their table row, finds open ones by asset name, and eases alpha and slider values
 * over time. Both easing functions share Glide, which sets a value once a frame through a member
 * function pointer.
 */
#include "ui/form/UIFormExtension.h"

#include "data/rows/ConfigRows.h"
#include "engine/core/Log.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "framework/data/DataTableComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetUtil.h"
#include "ui/form/UGuiForm.h"

namespace Lumenfall::UIExtension {
namespace {

template <class Target>
Routine Glide(Handle<Target> target, void (Target::*set)(float), float from, float to, float duration) {
  // The handle is tested again after every wait, so a target destroyed midway ends the routine
  // quietly. With a duration of 1 and frames of 0.25 the fractions are 0.25, 0.5, 0.75 and 1.
  for (float elapsed = 0; target && elapsed < duration;) {
    elapsed += DeltaTime();
    (target.Get()->*set)(Lerp(from, to, elapsed / duration));
    co_await NextFrame();
  }
  // Lands exactly on the end value whatever the frame times were; with a duration of 0 this is the
  // only step.
  if (target) (target.Get()->*set)(to);
}

}  // namespace

std::optional<int> OpenUIForm(int uiFormId, std::any userData) {
  const auto* table = GameEntry::DataTable->GetDataTable<DRUIForm>();
  const DRUIForm* row = table ? table->GetDataRow(uiFormId) : nullptr;
  // A table that is not there and an id without a row end alike: a warning, and no form opened.
  if (!row) {
    Log::Warning("Can not load UI form '{}' from data table.", uiFormId);
    return std::nullopt;
  }
  return OpenUI(row->AssetName, row->UIGroupName, row->AllowMultiInstance, row->PauseCoveredUIForm,
                std::move(userData));
}

std::optional<int> OpenUIForm(UIFormId uiFormId, std::any userData) {
  // The cast selects the int overload; without it this function would call itself.
  return OpenUIForm(static_cast<int>(uiFormId), std::move(userData));
}

UGuiForm* GetUIForm(std::string_view uiAssetName, std::string_view uiGroupName) {
  const std::string path = AssetUtil::GetUIFormAsset(uiAssetName);
  // A form of another class also comes back as null, through the cast.
  if (uiGroupName.empty()) return dynamic_cast<UGuiForm*>(GameEntry::UI->GetUIForm(path));
  const UIGroup* group = GameEntry::UI->GetUIGroup(uiGroupName);
  return group ? dynamic_cast<UGuiForm*>(group->GetUIForm(path)) : nullptr;
}

void CloseUIForm(UGuiForm& uiForm) { GameEntry::UI->CloseUIForm(uiForm); }

Routine FadeToAlpha(Handle<CanvasGroup> canvasGroup, float alpha, float duration) {
  // The start value is read here, at the call, and not when the routine first runs.
  return Glide(canvasGroup, &CanvasGroup::SetAlpha, canvasGroup ? canvasGroup->Alpha() : alpha, alpha, duration);
}

Routine SmoothValue(Handle<Slider> slider, float value, float duration) {
  return Glide(slider, &Slider::SetValue, slider ? slider->Value() : value, value, duration);
}

}  // namespace Lumenfall::UIExtension
