/*
 * Shows loading progress as a slider and a percentage, and a failure panel that nothing here hides
 * again.
 */
#include "ui/main/LoadingPage.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(LoadingPage);

void LoadingPage::Bind(Fields& field) {
  UGuiForm::Bind(field);
  field("progress", progress);
  field("progressText", progressText);
  field("m_failure", m_failure);
  field("m_failureText", m_failureText);
}

void LoadingPage::UpdateProgress(float value) {
  // The value is a fraction: 0.256 goes to the slider as it is and reads 25.60%.
  progress->SetValue(value);
  progressText->SetText(fmt::format("{:.2f}%", value * 100));
}

void LoadingPage::ShowFailure(std::string_view assetPath, std::string_view reason) {
  // The panel's own state records that a failure was shown, so it must start inactive.
  if (m_failure->Active()) return;
  m_failureText->SetText(Translate("Loading/FailedAsset", assetPath, reason));
  m_failure->SetActive(true);
}

}  // namespace Lumenfall
