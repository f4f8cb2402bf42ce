/*
 * Offers the player something for watching a video, one popup class for each kind of offer. Most
 * of them subscribe on opening to a success message, send a request message from Accept(), and
 * close when the success arrives. The offline reward shows its video itself and claims through the
 * award ledger, and the free box tip closes as soon as it has sent its request.
 */
#include "ui/popups/AdvertOffers.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "shell/ads/Adverts.h"
#include "shell/analytics/StatUtil.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/ShopMessages.h"
#include "state/Common.h"
#include "state/reward/AwardLedger.h"
#include "state/shop/ShopComponent.h"
#include "state/timer/TimerComponent.h"
#include "ui/form/UISound.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(FreeBoxTimeSpeedUpUIForm);
LUMENFALL_BEHAVIOUR(RefurbishCurrencyBoxUIForm);
LUMENFALL_BEHAVIOUR(DeblockStroageGridUIForm);
LUMENFALL_BEHAVIOUR(MoreGoldUIForm);
LUMENFALL_BEHAVIOUR(WatchAdOpenFreeBoxTipUIForm);
LUMENFALL_BEHAVIOUR(OffLineRewardUIForm);

// Registers a pointer to a virtual method, so the one "Accept" action runs the override of
// whichever popup was opened.
void AdvertOffer::Bind(Fields& field) {
  BannerPopupForm::Bind(field);
  field.Action("Accept", this, &AdvertOffer::Accept);
}

// Subscribes for this opening only, through WhileOpen(), so each OnOpen() that wants it must call
// it again. The body is in this source file, so only popups defined here can use it.
template <class Success>
void AdvertOffer::CloseOn() {
  Events().Subscribe<Success>(WhileOpen(), [this] { Close(); });
}

void FreeBoxTimeSpeedUpUIForm::Bind(Fields& field) {
  AdvertOffer::Bind(field);
  field("m_txtTodaySurplusCount", m_txtTodaySurplusCount);
}

void FreeBoxTimeSpeedUpUIForm::OnOpen(const std::any& userData) {
  AdvertOffer::OnOpen(userData);
  CloseOn<FreeBoxTimeSpeedUpSuccessEventArgs>();
  // Read once on opening; the text does not follow later changes of the count.
  const int left = GameEntry::MyShop->TodayFreeBoxTimeSpeedUpSurplusCount();
  m_txtTodaySurplusCount->SetText(Translate("UI/TodaySurplusClaimableCount", left));
}

void FreeBoxTimeSpeedUpUIForm::Accept() {
  StatUtil::VideoInfo("2", "1");
  AnnounceNow<RequestWatchAdSpeedUpFreeBoxCDTimeEventArgs>(this);
}

void RefurbishCurrencyBoxUIForm::OnOpen(const std::any& userData) {
  AdvertOffer::OnOpen(userData);
  CloseOn<WatchAdRefurbishCurrencyBoxSuccessEventArgs>();
}

void RefurbishCurrencyBoxUIForm::Accept() {
  StatUtil::VideoInfo("1", "1");
  AnnounceNow<RequestWatchAdRefurbishCurrencyBoxEventArgs>(this);
}

void DeblockStroageGridUIForm::OnOpen(const std::any& userData) {
  AdvertOffer::OnOpen(userData);
  CloseOn<DeblockStroageGridSuccessEventArgs>();
}

void DeblockStroageGridUIForm::Accept() {
  AnnounceNow<RequestWatchAdDeblockStroageGridEventArgs>(this);
  StatUtil::VideoInfo("7", "1");
}

void MoreGoldUIForm::Bind(Fields& field) {
  AdvertOffer::Bind(field);
  field("m_txtGoldCount", m_txtGoldCount);
  field("m_txtSurplusCount", m_txtSurplusCount);
}

void MoreGoldUIForm::OnOpen(const std::any& userData) {
  AdvertOffer::OnOpen(userData);
  CloseOn<ClaimDailyMoreGoldSuccessEventArgs>();
  // Assigned at each opening, so an amount from an earlier one cannot be claimed. With data of
  // another type it is empty: the texts stay as they were and Accept() does nothing.
  m_data = UserDataAs<MoreGoldUIFormData>(userData);
  if (!m_data) return;
  m_txtGoldCount->SetNumber(m_data->GoldCount);
  // The daily limit is the largest int, so this is in the billions.
  m_txtSurplusCount->SetText(Translate("UI/TodaySurplusClaimableCount", m_data->TodaySurplusCount));
}

void MoreGoldUIForm::Accept() {
  if (!m_data) return;
  StatUtil::VideoInfo("5", "1");
  Events().FireNow(this, RequestClaimDailyMoreGoldEventArgs::Create(this, m_data->GoldCount));
}

void WatchAdOpenFreeBoxTipUIForm::Bind(Fields& field) {
  BannerTipForm::Bind(field);
  field.Action("Accept", this, &WatchAdOpenFreeBoxTipUIForm::OnClickedAdButton);
}

void WatchAdOpenFreeBoxTipUIForm::OnOpen(const std::any& userData) {
  BannerTipForm::OnOpen(userData);
  // Empty if the popup was opened without an int.
  Index = UserDataAs<int>(userData);
}

void WatchAdOpenFreeBoxTipUIForm::OnClickedAdButton() {
  // Tests whether there is an index, not its value, so box 0 passes. Without one the popup stays
  // open and asks for nothing.
  if (!Index) return;
  Events().FireNow(this, RequestWatchAdOpenFreeBoxEventArgs::Create(this, *Index));
  Close();
}

void OffLineRewardUIForm::Bind(Fields& field) {
  AdvertOffer::Bind(field);
  field("m_txtRewardGoldCount", m_txtRewardGoldCount);
  field("m_txtOffLineTime", m_txtOffLineTime);
  field("m_btnAdBoubleClaim", m_btnAdBoubleClaim);
  field.Action("Claim", [this] { Claim(false); });
  field.Action("Forfeit", [this] {
    ForfeitOfflineGold();
    Close();
  });
}

void OffLineRewardUIForm::OnOpen(const std::any& userData) {
  AdvertOffer::OnOpen(userData);
  // Data of another type gives a default reward, so the rest of the method needs no check.
  m_data = UserDataAs<OffLineRewardUIFormData>(userData).value_or(OffLineRewardUIFormData{});
  m_txtRewardGoldCount->SetNumber(m_data.RewardGoldCount);
  const std::string time = TimerComponent::GetTimeFormat(m_data.OffLineTime);
  // The format must give at least three parts between colons, as at() throws on a missing one:
  // "01:05:09" gives "01", "05" and "09".
  const auto parts = Split(time, ':');
  m_txtOffLineTime->SetText(Translate("UI/OffLineTimeTip", parts.at(0), parts.at(1), parts.at(2)));
  m_btnAdBoubleClaim->SetActive(m_data.EnableDoubleReward);
}

// An answer that comes after the plain claim, or after closing, finds its owner gone; and what is owed is paid once.
void OffLineRewardUIForm::Accept() {
  Adverts::ShowVideo(WhileOpen(), [this] { Claim(true); });
}

// Both the plain claim and the finished video end here. The sound depends on the ledger's answer,
// but the popup closes and the exit time is saved whatever that answer is.
void OffLineRewardUIForm::Claim(bool doubled) {
  if (ClaimOfflineGold(doubled)) PlaySoundOf(&DRMusic::Reward1);
  Close();
  GameEntry::MyShop->SaveLasetExitGameTime();
}

}  // namespace Lumenfall
