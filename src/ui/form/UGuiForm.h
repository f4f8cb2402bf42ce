#pragma once

#include <any>
#include <memory>
#include <string_view>

#include "framework/ui/UIFormLogic.h"

namespace Lumenfall {

class Canvas;
class CanvasGroup;

// The base of the main view and of every popup: it fades in, and lies above the forms that opened before it.
// Templates may use the action "Close" and set `FadeTime`.
//
// OnResume follows OnOpen at once and stops the form's routines, so start yours in OnResume, after the base's.
class UGuiForm : public UIFormLogic {
 public:
  // The distance in sorting order between neighbouring forms of a group.
  static constexpr int DepthFactor = 100;

  void Bind(Fields& field) override;
  void OnInit(const std::any& userData) override;
  void OnOpen(const std::any& userData) override;
  void OnClose(bool isShutdown, const std::any& userData) override;
  void OnResume() override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  void Close() { Close(true); }
  void Close(bool ignoreFade);
  void PlayUISound(std::string_view soundName);

  int Depth() const;

  // Seconds; 0 shows the form at once.
  float FadeTime = 0.3f;
  // The sorting order that the template gave it.
  int OriginalDepth = 0;

 protected:
  // Whether the bottom banner is up while the form is open.
  virtual bool ShowsBanner() const { return false; }
  // Whether every resume stretches the form over its parent again, as its opening did.
  virtual bool StretchesOnResume() const { return false; }

  // An owner that ends when the form closes. Take it after the base's OnOpen:
  //
  //   GameEntry::Event->Subscribe<DeblockStroageGridSuccessEventArgs>(WhileOpen(), [this] { Close(); });
  const Tracked* WhileOpen() const { return m_opening.get(); }

 private:
  void RestartFadeIn();
  Routine FadeOutAndClose();

  Handle<Canvas> m_CachedCanvas;
  Handle<CanvasGroup> m_CanvasGroup;
  std::unique_ptr<Tracked> m_opening;
};

}  // namespace Lumenfall
