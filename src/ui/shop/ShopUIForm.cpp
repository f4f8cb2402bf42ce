/*
 * Runs the shop screen: a set of free boxes, and a strip of currency box pages moved by dragging
 * or by arrows. UpdateUIData() rebuilds all cells from the shop's state, on messages and at the
 * end of each completed glide. PageIndex is the page aimed at; GlideTo() sets it and starts the
 * one routine that moves the strip there. While that routine runs, drags and arrows are ignored.
 */
#include "ui/shop/ShopUIForm.h"

#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/messages/ShopMessages.h"
#include "shell/ui/UIExtension.h"
#include "state/Common.h"
#include "state/character/CharacterComponent.h"
#include "state/shop/ShopComponent.h"
#include "ui/effects/UIEventListener.h"
#include "ui/form/UISound.h"
#include "ui/pool/ItemObjectPoolComponent.h"
#include "ui/shop/CurrencyBoxItem.h"
#include "ui/shop/FreeBoxItem.h"

namespace Lumenfall {
namespace {

constexpr float kPagePitch = 755;

int PageCount() { return GameEntry::MyShop->DeblockMaxPageIndex(); }

// The strip moves left to show later pages: page 2 is centred when the strip stands at -1510.
float StripPositionOf(int page) { return -kPagePitch * page; }

void OpenOffer(std::string_view popup) {
  UIExtension::OpenPopup(popup);
  PlaySoundOf(&DRMusic::Buttom);
}

}  // namespace

LUMENFALL_BEHAVIOUR(ShopUIForm);

void ShopUIForm::Bind(Fields& field) {
  field("m_btnAdSpeedUpFreeBox", m_btnAdSpeedUpFreeBox);
  field("m_txtFreeBoxRank", m_txtFreeBoxRank);
  field("m_txtCurrencyBoxRank", m_txtCurrencyBoxRank);
  field("m_txtCurrencyBoxGrade", m_txtCurrencyBoxGrade);
  field("FreeBoxParent", FreeBoxParent);
  field("PageLabelSet", PageLabelSet);
  field("CurrencyBoxParent", CurrencyBoxParent);
  field("m_uiEventListener", m_uiEventListener);
  field("m_rectfParent", m_rectfParent);
  field("m_rectCenter", m_rectCenter);
  field("m_btnLeft", m_btnLeft);
  field("m_btnRight", m_btnRight);
  field("m_goNewPageTip", m_goNewPageTip);
  field("m_speed", m_speed);
  field("m_moveDistance", m_moveDistance);
  field("m_triggerPage", m_triggerPage);
  field.Action("OfferSpeedUp", [] { OpenOffer("FreeBoxTimeSpeedUpUIForm"); });
  field.Action("OfferRefurbish", [] { OpenOffer("RefurbishCurrencyBoxUIForm"); });
  field.Action("PreviousPage", [this] { TurnPage(-1); });
  field.Action("NextPage", [this] { TurnPage(1); });
}

void ShopUIForm::Start() {
  const auto redraw = [this] { UpdateUIData(); };
  Events().Subscribe<UpdateCurrencyBoxDataEventArgs>(this, redraw);
  Events().Subscribe<MainViewChangedEventArgs>(this, redraw);
  Events().Subscribe<FreeBoxTimeSpeedUpSuccessEventArgs>(this, redraw);
  m_uiEventListener->DOnDrag = [this](UIEventListener&, const PointerEvent& pointer, const std::any&) {
    OnDrag(pointer.delta);
  };
  m_uiEventListener->DOnEndDrag = [this](UIEventListener&, const PointerEvent&, const std::any&) { ExcuteEndDrag(); };
  UpdateUIData();
  // The first drawing uses the initial PageIndex; the glide then sets the shop's own page and
  // redraws on arrival.
  GlideTo(GameEntry::MyShop->InitPageIndex());
}

void ShopUIForm::Update() { m_goNewPageTip->SetActive(GameEntry::MyShop->CheckCurrencyBoxPageRedPointTip()); }

void ShopUIForm::UpdateUIData() {
  ItemObjectPoolComponent& cells = *GameEntry::MyItem;
  // Everything goes back to the pools before anything is taken, or each redraw would add a second
  // set of cells over the first.
  cells.UnspawnAll<CurrencyGradeBoxItem>();
  cells.UnspawnAll<FreeBoxItem>();
  cells.UnspawnAll<GoldBoxItem>();
  cells.UnspawnAll<DiamondBoxItem>();

  for (int i = 0; i < std::ssize(FreeBoxParent); ++i) cells.Create<FreeBoxItem>(*FreeBoxParent[i])->InitiaBoxData(i);
  const ShopComponent& shop = *GameEntry::MyShop;
  Events().FireNow(this, RequestMainRedPointTipEventArgs::Create(this, MainPage::kShop, shop.IsAnyFreeBoxReady()));
  m_txtFreeBoxRank->SetText(fmt::format("LV:{}", GameEntry::Character->GetCharacterLevelNormalize()));
  m_btnAdSpeedUpFreeBox->SetActive(shop.TodayFreeBoxTimeSpeedUpSurplusCount() > 0);

  for (int page = 0; page < PageCount(); ++page) {
    CurrencyGradeBoxItem& grade = *cells.Create<CurrencyGradeBoxItem>(*CurrencyBoxParent);
    // Pages lie opposite to the strip's movement: page 1 sits at 755, and a strip at -755 brings
    // it to the centre.
    grade.GetNode().SetPosition({-StripPositionOf(page), 0});
    // Pages count from 0 and grades from 1.
    grade.ShowGrade(page + 1);
  }
  ShowPageControls();
}

void ShopUIForm::ShowPageControls() {
  // With no row for the grade, the two texts keep what they showed.
  if (const DRShopPage* grade = Tables().GetShopPageByGradeRank(PageIndex + 1)) {
    m_txtCurrencyBoxGrade->SetText(Translate(grade->Name));
    m_txtCurrencyBoxRank->SetText(fmt::format("LV:{}", grade->HeroMaxLevel));
  }
  for (int page = 0; page < std::ssize(PageLabelSet); ++page) {
    // The template has a fixed set of labels, and those beyond the page count are hidden.
    PageLabelSet[page]->SetActive(page < PageCount());
    PageLabelSet[page]->Find("Enable")->SetActive(page == PageIndex);
    PageLabelSet[page]->Find("Disable")->SetActive(page != PageIndex);
  }
  m_btnLeft->SetActive(PageIndex > 0);
  m_btnRight->SetActive(PageIndex < PageCount() - 1);
}

// The strip can be pulled half a window beyond either end.
void ShopUIForm::OnDrag(Vec2 delta) {
  // A glide sets the position each frame, and a drag would fight it.
  if (m_cor.Running()) return;
  // Keeps only the latest movement, with its sign turned: a pull of 30 to the left is stored as 30
  // and means the next page.
  m_offset = -delta.x;
  const float slack = m_rectCenter->Size().x / 2;
  const float x = m_rectfParent->LocalPosition().x + delta.x * DeltaTime() * m_speed;
  // With three pages and a window 700 wide, the strip may stand anywhere from -1860 to 350.
  m_rectfParent->SetLocalX(std::clamp(x, StripPositionOf(PageCount() - 1) - slack, slack));
}

void ShopUIForm::ExcuteEndDrag() {
  if (m_cor.Running()) return;
  // Rounds to the nearest page, an exact half going to the lower one: a strip at -1000 is 1.32
  // pages along and gives 1, and one at -1200 is 1.59 along and gives 2.
  const int nearest = Truncate(std::ceil(m_rectfParent->LocalPosition().x / -kPagePitch - 0.5f));
  // A drag still moving fast at its end turns one page from PageIndex, however far the strip went;
  // a slow one settles on the nearest. Either may lie outside the range, which GlideTo() corrects.
  GlideTo(std::abs(m_offset) > m_triggerPage ? PageIndex + (m_offset > 0 ? 1 : -1) : nearest);
}

void ShopUIForm::TurnPage(int by) {
  const int page = PageIndex + by;
  // Refuses a page outside the range instead of clamping it, so pressing an arrow at the end
  // starts no glide and no redraw.
  if (!m_cor.Running() && page >= 0 && page < PageCount()) GlideTo(page);
}

void ShopUIForm::GlideTo(int index) {
  // The shop must have at least one page, since clamp() needs an upper bound not below the lower.
  PageIndex = std::clamp(index, 0, PageCount() - 1);
  // Ends any earlier glide first, so two routines never move the strip at once.
  m_cor.Stop();
  m_cor = StartRoutine(ExcuteMove(PageIndex));
}

Routine ShopUIForm::ExcuteMove(int index) {
  const float start = m_rectfParent->LocalPosition().x;
  const float end = StripPositionOf(index);
  // m_moveDistance is a speed, in units per second: one page of 755 at 1510 takes half a second.
  const float duration = std::abs(end - start) / m_moveDistance;
  // If the strip is already in place the duration is 0, and the loop is skipped before it can
  // divide by it. The redraw and the message below still follow.
  for (float elapsed = 0; elapsed < duration; elapsed += DeltaTime()) {
    m_rectfParent->SetLocalX(Lerp(start, end, elapsed / duration));
    co_await NextFrame();
  }
  // The last step in the loop falls short of the end, so the exact position is set here.
  m_rectfParent->SetLocalX(end);
  UpdateUIData();
  // Sent only on arrival; a glide that was stopped reports no page.
  Events().Fire(this, CurrencyBoxPageChangedEventArgs::Create(this, index));
}

}  // namespace Lumenfall
