#pragma once

#include <string_view>

#include "ui/form/UGuiForm.h"

namespace Lumenfall {

class Slider;
class Text;

// What the player sees until the main view opens and removes it. It is part of the scene, never opened as a form.
class LoadingPage : public UGuiForm {
 public:
  static constexpr char kNodeName[] = "LoadingPage";

  void Bind(Fields& field) override;

  void UpdateProgress(float value);
  // Only the first failure is shown; the log has them all.
  void ShowFailure(std::string_view assetPath, std::string_view reason);

 private:
  Handle<Slider> progress;
  Handle<Text> progressText;
  Handle<Node> m_failure;
  Handle<Text> m_failureText;
};

}  // namespace Lumenfall
