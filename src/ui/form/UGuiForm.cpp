/*
 * Runs a form from opening to closing: fading, sorting depth, the banner and the owner of its
 * subscriptions. Opening and resuming both restart the fade from transparent, and closing either
 * fades out first or goes straight to UIExtension::CloseUIForm. OnInit caches the canvas and
 * canvas group that the other methods rely on, so it must run before them.
 */
#include "ui/form/UGuiForm.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Canvas.h"
#include "shell/ads/Adverts.h"
#include "shell/sound/SoundExtension.h"
#include "ui/form/UIFormExtension.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(UGuiForm);

void UGuiForm::Bind(Fields& field) {
  UIFormLogic::Bind(field);
  field("FadeTime", FadeTime);
  field.Action("Close", [this] { Close(); });
}

void UGuiForm::OnInit(const std::any& userData) {
  UIFormLogic::OnInit(userData);
  m_CachedCanvas = &GetNode().GetOrAdd<Canvas>();
  OriginalDepth = Depth();
  m_CanvasGroup = &GetNode().GetOrAdd<CanvasGroup>();
  GetNode().StretchOverParent();
}

void UGuiForm::OnOpen(const std::any& userData) {
  UIFormLogic::OnOpen(userData);
  m_opening = std::make_unique<Tracked>();
  RestartFadeIn();
  if (ShowsBanner()) Adverts::ShowBanner();
}

void UGuiForm::OnClose(bool isShutdown, const std::any& userData) {
  // Ends whatever was tied to WhileOpen() before the rest of the closing runs.
  m_opening.reset();
  if (ShowsBanner()) Adverts::CloseBanner();
  UIFormLogic::OnClose(isShutdown, userData);
}

void UGuiForm::OnResume() {
  UIFormLogic::OnResume();
  RestartFadeIn();
  if (StretchesOnResume()) GetNode().StretchOverParent();
}

void UGuiForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  // Canvases move by a difference, which keeps their order within the form. With group depth 1,
  // place 2, original depth 5 and a current depth of 105, the shift is 1 + 200 + 5 - 105 = 101:
  // the form goes to 206 and a child canvas at 107 to 208.
  const int shift = uiGroupDepth + depthInUIGroup * DepthFactor + OriginalDepth - Depth();
  UIFormLogic::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  for (Canvas* canvas : GetNode().GetAllInChildren<Canvas>()) canvas->SetSortingOrder(canvas->SortingOrder() + shift);
}

void UGuiForm::Close(bool ignoreFade) {
  // Otherwise a fade-in still running would pull the alpha against the fade-out.
  StopAllRoutines();
  // A hidden form, one that a form above it paused, runs no routine: it could not fade out.
  if (ignoreFade || !GetNode().ActiveInHierarchy()) {
    UIExtension::CloseUIForm(*this);
  } else {
    StartRoutine(FadeOutAndClose());
  }
}

void UGuiForm::PlayUISound(std::string_view soundName) { SoundExtension::PlayUISound(soundName); }

int UGuiForm::Depth() const { return m_CachedCanvas->SortingOrder(); }

void UGuiForm::RestartFadeIn() {
  // Set before FadeToAlpha is called, because that takes the current alpha as its starting point.
  m_CanvasGroup->SetAlpha(0);
  StopAllRoutines();
  StartRoutine(UIExtension::FadeToAlpha(m_CanvasGroup, 1, FadeTime));
}

Routine UGuiForm::FadeOutAndClose() {
  co_await UIExtension::FadeToAlpha(m_CanvasGroup, 0, FadeTime);
  UIExtension::CloseUIForm(*this);
}

}  // namespace Lumenfall
