/*
 * Presents a reward that is either a piece of equipment or an amount of gold and diamonds.
 * OnOpen() hides the groups of both kinds, then one of two methods fills in and shows its own;
 * some pictures are loaded and may arrive later, for as long as the popup is open. OnResume()
 * plays the opening animation and OnUpdate() keeps the tip and light pulsing. OnClose() undoes
 * what the next opening must not inherit, then settles the awards.
 */
#include "ui/popups/AwardUIForm.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "shell/ads/Adverts.h"
#include "shell/assets/IconComponent.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/reward/AwardLedger.h"
#include "ui/equip/EquipItemView.h"
#include "ui/equip/EquipTexts.h"
#include "ui/form/UISound.h"

namespace Lumenfall {
namespace {

constexpr float kTurnSeconds = 10;
constexpr float kOpeningSeconds = 0.2f;
constexpr Color kClear = kWhite.WithAlpha(0);
// Indexed by quality less one: 1 and 2 share the first sound, 3 and 4 the next, and 5 has its own.
constexpr std::array kSoundOfQuality{&DRMusic::Equip1, &DRMusic::Equip1, &DRMusic::Equip3, &DRMusic::Equip3,
                                     &DRMusic::Equip2};

}  // namespace

LUMENFALL_BEHAVIOUR(AwardUIForm);

void AwardUIForm::Bind(Fields& field) {
  PopupForm::Bind(field);
  field("m_recttfPanel", m_recttfPanel);
  field("m_cg", m_cg);
  field("m_EquipInfo", m_EquipInfo);
  field("m_GoldInfo", m_GoldInfo);
  field("m_GoldNum", m_GoldNum);
  field("m_DiamondInfo", m_DiamondInfo);
  field("m_DiamondNum", m_DiamondNum);
  field("m_CurrencyArt", m_CurrencyArt);
  field("m_GoldArt", m_GoldArt);
  field("m_DiamondArt", m_DiamondArt);
  field("m_MixedArt", m_MixedArt);
  field("m_LightBg", m_LightBg);
  field("m_SpotBg", m_SpotBg);
  field("m_QualityBg", m_QualityBg);
  field("m_RewardImg", m_RewardImg);
  field("m_EquipName", m_EquipName);
  field("m_EquipLv", m_EquipLv);
  field("m_QualityText", m_QualityText);
  field("equipItemView", equipItemView);
  field("m_cgTip", m_cgTip);
  field("m_cgLight", m_cgLight);
  field("randomEquip", randomEquip);
  field("sprites", sprites);
  field.Action("RefreshEquipment", this, &AwardUIForm::RefreshEquipment);
}

void AwardUIForm::OnOpen(const std::any& userData) {
  PopupForm::OnOpen(userData);
  AnnounceNow<RequestOpenBoxTutorialUIFromEventArgs>(this);
  // Kept so that OnClose() can stop it.
  m_spin = Tweens::Spin(*this, m_LightBg->GetNode(), kTurnSeconds);
  m_data = UserDataAs<AwardUIFormData>(userData);
  // The two methods below switch on only what they need, so whatever an earlier reward showed must
  // be hidden first. Without data all four stay hidden.
  for (Node* group : {m_EquipInfo.Get(), m_GoldInfo.Get(), m_DiamondInfo.Get(), m_CurrencyArt.Get()})
    group->SetActive(false);
  if (m_data) m_data->Data->Equipped ? SetEquipInfo(m_data->Data) : SetCurrencyInfo(*m_data->Data);
}

void AwardUIForm::SetEquipInfo(const EquipRef& piece) {
  const DREquipment& row = EquipTexts::RowOf(*piece);
  // Qualities count from 1 and rows from 0, so quality 3 reads row 2. The frames and sounds below
  // use the same shift.
  const DREquipQuality& quality = Tables().EquipQuality.At(row.Quality - 1);
  equipItemView->m_container = EquipmentContainerType::Reward;
  equipItemView->SetEquipModel(piece);
  m_EquipInfo->SetActive(true);
  // Shown only for a piece of the top quality, and not when the data is marked as a refresh.
  randomEquip->SetActive(row.Quality == kTopQuality && !m_data->isRefresh);
  LoadLights(quality);
  // The template must supply a frame for each quality, since at() throws past the end.
  m_QualityBg->SetSprite(sprites.at(row.Quality - 1));
  m_RewardImg->SetSprite(GameEntry::Icon->GetSprite("MainView", quality.WordUrl));
  m_EquipName->SetText(EquipTexts::ColoredName(*piece));
  m_QualityText->SetText(Translate(quality.Name));
  m_EquipLv->SetText(fmt::format("Lv.{}", piece->Level));
  PlaySoundOf(kSoundOfQuality.at(row.Quality - 1));
}

// Picks one picture from the mix: 50 gold and no diamonds shows the gold art, 50 gold and 5
// diamonds the mixed art. With neither, none of the three is shown, though the lights and frame
// still load.
void AwardUIForm::SetCurrencyInfo(const EquipModel& amounts) {
  Log::Info("Gold:{},Diamond:{}", amounts.Gold, amounts.Diamond);
  m_GoldInfo->SetActive(amounts.Gold > 0);
  m_GoldNum->SetNumber(amounts.Gold);
  m_DiamondInfo->SetActive(amounts.Diamond > 0);
  m_DiamondNum->SetNumber(amounts.Diamond);
  m_CurrencyArt->SetActive(true);
  const bool gold = amounts.Gold > 0;
  const bool diamonds = amounts.Diamond > 0;
  m_GoldArt->SetActive(gold && !diamonds);
  m_DiamondArt->SetActive(diamonds && !gold);
  m_MixedArt->SetActive(gold && diamonds);
  // Currency has no quality of its own, so it borrows the lights, frame and wording of the top
  // one.
  const DREquipQuality& best = Tables().EquipQuality.At(kTopQuality - 1);
  LoadLights(best);
  LoadInto(*m_QualityBg, "kuang", best.BgBoxUrl);
  LoadInto(*m_RewardImg, "wenzi", best.WordUrl);
  PlaySoundOf(&DRMusic::Reward2);
}

// Each light stays clear until its own picture has arrived.
void AwardUIForm::LoadLights(const DREquipQuality& quality) {
  for (auto [image, name] : {std::pair{m_LightBg.Get(), &quality.LightUrl}, {m_SpotBg.Get(), &quality.BackUrl}}) {
    // Captures the widget pointer by value, because the loop's variables are gone by the time a
    // late picture arrives. Turning white undoes the clear colour set in OnClose().
    UIExtension::LoadSprite(WhileOpen(), "bgguan", *name, [image](const SpriteRef& sprite) {
      image->SetSprite(sprite);
      image->SetColor(kWhite);
    });
  }
}

// Empties the image first, so the last reward's picture is not seen while the new one loads. The
// callback refers to the widget itself, not to a local of this method.
void AwardUIForm::LoadInto(Image& image, std::string_view folder, std::string_view name) {
  image.SetSprite(nullptr);
  UIExtension::LoadSprite(WhileOpen(), folder, name, [&image](const SpriteRef& sprite) { image.SetSprite(sprite); });
}

void AwardUIForm::OnResume() {
  PopupForm::OnResume();
  StartRoutine(ExcuteOpenAnimation());
}

Routine AwardUIForm::ExcuteOpenAnimation() {
  // Draws before it tests the time, so the last pass is clamped to 1 and leaves the panel at full
  // size even if a frame overshoots: 0.25 seconds counts as 0.2. OutBack grows a little past full
  // size on the way.
  for (float elapsed = 0;; elapsed += DeltaTime()) {
    const float grown = Eased(Ease::OutBack, Clamp01(elapsed / kOpeningSeconds));
    m_recttfPanel->SetScale(grown);
    m_cg->SetAlpha(grown);
    if (elapsed >= kOpeningSeconds) co_return;
    co_await NextFrame();
  }
}

void AwardUIForm::OnUpdate(float, float) {
  // Swings between 0.25 and 1.25 around 0.75, with a full beat each time GameTime() grows by about
  // 1.26.
  const auto pulse = static_cast<float>(std::sin(GameTime() * 5) * 0.5 + 0.75);
  m_cgTip->SetAlpha(pulse);
  m_cgLight->SetAlpha(pulse);
}

void AwardUIForm::OnClose(bool isShutdown, const std::any& userData) {
  PopupForm::OnClose(isShutdown, userData);
  m_spin.Stop();
  // LoadLights() turns a light white only when its picture arrives, so they must be cleared here
  // or the next opening would begin with the old pictures showing.
  for (Image* light : {m_LightBg.Get(), m_SpotBg.Get()}) light->SetColor(kClear);
  SettleAwards();
  AnnounceNow<RequestCloseAwardTutorialUIFromEventArgs>(this);
  Adverts::ShowInterstitial();
}

void AwardUIForm::RefreshEquipment() {
  UIExtension::OpenPopup("RefreshEquipmentUIForm", *m_data);
  Close();
}

}  // namespace Lumenfall
