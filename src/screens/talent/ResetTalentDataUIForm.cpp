/*
 * Sends the request for the reset when the player accepts and then waits: accepting doesn't close
 * the popup, the success message for the same hero does. If no such message comes, it stays open
 * and the player can accept again.
 */
#include "engine/scene/Fields.h"
#include "screens/talent/TalentFormData.h"
#include "shell/analytics/StatUtil.h"
#include "shell/messages/HeroMessages.h"
#include "state/Common.h"
#include "ui/form/PopupForm.h"

namespace Lumenfall {

// Asks for a video, after which every talent of the hero is unlearnt and its points come back.
class ResetTalentDataUIForm : public BannerPopupForm {
 public:
  void Bind(Fields& field) override {
    BannerPopupForm::Bind(field);
    field.Action("Accept", this, &ResetTalentDataUIForm::OnConfirm);
  }

  void OnOpen(const std::any& userData) override {
    BannerPopupForm::OnOpen(userData);
    Events().Subscribe<ResetCharacterTalentDataSuccessEventArgs>(
        WhileOpen(), [this](const ResetCharacterTalentDataSuccessEventArgs& message) {
          // A reset of another hero must not close this popup. On a match, the red point check is
          // announced before closing.
          if (!m_data || message.CharacterId != m_data->CharacterId) return;
          Announce<RequestCheckRedPointTipEventArgs>(this);
          Close();
        });
    m_data = UserDataAs<ResetTalentDataUIFormData>(userData);
  }

 protected:
  bool StretchesOnResume() const override { return true; }

 private:
  void OnConfirm() {
    // Without usable opening data there is no hero to name in the request, so accepting does
    // nothing.
    if (!m_data) return;
    StatUtil::VideoInfo("4", "1");
    Events().FireNow(this, RequestWatchAdResetTalentDataEventArgs::Create(this, m_data->CharacterId));
  }

  std::optional<ResetTalentDataUIFormData> m_data;
};

LUMENFALL_BEHAVIOUR(ResetTalentDataUIForm);

}  // namespace Lumenfall
