/*
 * Runs a strip of pages that slide sideways. OnInit puts the loaded pages into the strip's
 * holders, works out a scroll position for each holder and hides every page but the current one;
 * from then on a MainViewChangedEventArgs message is what changes the page. During a slide both
 * pages are shown and GameEntry::UI->Tweening is true, and currPage moves on only when the slide
 * completes. OnUpdate compares revision numbers of saved records to keep the side buttons and the
 * collection dot current.
 */
#include "ui/main/MainView.h"

#include "data/CacheDataTableComponent.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/Translate.h"
#include "framework/save/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetsConponent.h"
#include "shell/messages/MainViewMessages.h"
#include "shell/sound/SoundExtension.h"
#include "shell/ui/UIExtension.h"
#include "state/GameDataComponent.h"
#include "state/reward/CollectionBook.h"
#include "ui/form/UISound.h"
#include "ui/guide/GuideStage.h"
#include "ui/main/LoadingPage.h"
#include "ui/main/StoryView.h"
#include "ui/popups/PopupData.h"

namespace Lumenfall {
namespace {

constexpr int kGoldMinutes = 60;

// A page is shown and hidden through the first child of its holder.
Node* PageIn(const Node& holder) { return holder.ChildCount() > 0 ? &holder.Child(0) : nullptr; }

}  // namespace

LUMENFALL_BEHAVIOUR(MainView);

void MainView::Bind(Fields& field) {
  UGuiForm::Bind(field);
  field("scrollRect", scrollRect);
  field("listItem", listItem);
  field("m_btnMoreGold", m_btnMoreGold);
  field("illstratedBtn", illstratedBtn);
  field("m_btnSetting", m_btnSetting);
  field("bg_eaves", bg_eaves);
  field("bg_eaves_point", bg_eaves_point);
  field("bottom_bg", bottom_bg);
  field("bottom_bg_point", bottom_bg_point);
  field("illTip", illTip);
}

void MainView::OnInit(const std::any& userData) {
  UGuiForm::OnInit(userData);
  // The pages must be in their holders before ShowOnly below, which scales whatever page it finds
  // there.
  PlacePages();
  Log::Info("已经打开了主界面");
  GameEntry::Event->Subscribe(this, &MainView::OnMainViewChanged);
  GameEntry::Event->Subscribe<RequestCloseTutorialUIFromEventArgs>(this, [this] { ShowExtraButtons(); });

  // The index of the last holder, with one page to each: five holders give 5 / 1 - 1 = 4.
  pageIndex = listItem->ChildCount() / pageCount - 1;
  // Starting from a fresh list keeps a second OnInit from adding to the old positions, and gives
  // holder 0 its place without a division.
  listPageValue = {0};
  // Five holders lie at 0, 0.25, 0.5, 0.75 and 1. With a single holder the loop doesn't run, so
  // nothing is divided by 0.
  for (int k = 1; k <= pageIndex; ++k) listPageValue.push_back(static_cast<float>(k) / static_cast<float>(pageIndex));
  FitDecorations();
  scrollRect->SetNormalizedPosition(listPageValue.at(currPage));
  ShowOnly({CurrentPage()});

  m_btnMoreGold->Clicked.Connect(this, &MainView::OnClickedMoreGoldButton);
  illstratedBtn->Clicked.Connect(this, &MainView::OpenIllustrated);
  m_btnSetting->Clicked.Connect(this, &MainView::OnClickedSettingButton);

  // By now the strip is placed, scrolled and wired, so the loading page doesn't uncover a
  // half-built view.
  RemoveLoadingPage();
  SoundExtension::PlayMusic(GameEntry::MyCDT->GetMusicDataRow().Id());
  // Both records must exist for the guide to count as past this point; with either one missing it
  // opens again.
  if (!GuideStage::Has(GuideStage::kStageKey) || !GuideStage::Has(GuideStage::kRecruitedKey)) {
    UIExtension::OpenPopup("TutorialUIForm");
  }
  ShowExtraButtons();
}

void MainView::PlacePages() {
  int holder = 0;
  for (const AssetsConponent::PageAsset& page : GameEntry::MyAssets->MainViewDependentAssets) {
    // An asset that isn't loaded uses up no holder, so the next loaded page takes it. Pages beyond
    // the last holder are left out.
    if (!page.loaded || holder >= listItem->ChildCount()) continue;
    Node& placed = page.loaded->Instantiate(listItem->Child(holder++));
    // The holder decides the page's room, whatever size its picture has.
    placed.StretchOverParent();
    placed.SetScale(1);
  }
}

// Each decoration reaches from its point to the edge of the view, with the point's height counted
// from the middle. In a view 1920 high, a point at 700 leaves 960 - 700 = 260 for the eaves, and
// one at -700 leaves 960 - 700 = 260 at the bottom.
void MainView::FitDecorations() {
  const Vec2 size = GetNode().Size();
  bg_eaves->SetSize({size.x, size.y * 0.5f - bg_eaves_point->LocalPosition().y});
  bottom_bg->SetSize({size.x, size.y * 0.5f + bottom_bg_point->LocalPosition().y});
}

void MainView::ShowOnly(std::initializer_list<int> pages) {
  for (int holder = 0; holder < listItem->ChildCount(); ++holder) {
    Node* page = PageIn(listItem->Child(holder));
    if (!page) continue;
    const bool shown = std::ranges::find(pages, PageOf(holder)) != pages.end();
    // A hidden page is flattened to no height instead of being deactivated, so its node stays
    // active.
    page->SetScale(shown ? Vec2{1, 1} : ZeroSize);
  }
}

// The loading page and the story share a parent; the story is told once, on the first launch.
void MainView::RemoveLoadingPage() {
  Node* loading = Engine::Current().Root().Find(LoadingPage::kNodeName);
  if (!loading) return;
  KeyValueStore& prefs = GameEntry::Setting->Prefs();
  if (prefs.GetInt("Show_Story") != 0) {
    (loading->Parent() ? loading->Parent() : loading)->Destroy();
    return;
  }
  // Taken before the loading page is destroyed, since the story is looked for under it.
  Node* parent = loading->Parent();
  loading->Destroy();
  const std::vector<StoryView*> stories = parent ? parent->GetAllInChildren<StoryView>() : std::vector<StoryView*>{};
  if (!stories.empty()) stories.front()->Init();
  // Written when the story starts, not when it is closed, so a launch cut off in the middle
  // doesn't tell it again.
  prefs.SetInt("Show_Story", 1);
}

void MainView::ShowExtraButtons() {
  const bool shown = GuideStage::AllowsSideTrips();
  m_btnSetting->GetNode().SetActive(shown);
  illstratedBtn->GetNode().SetActive(shown);
}

void MainView::OnRecycle() {
  // The handlers capture this view, so they must be gone once it is recycled.
  GameEntry::Event->UnsubscribeAll(this);
  UGuiForm::OnRecycle();
}

void MainView::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiForm::OnUpdate(elapseSeconds, realElapseSeconds);
  // A guide may write its stage after the message that the buttons wait for, so the stage itself is watched.
  const std::uint64_t stage = GameEntry::Setting->Revision(GuideStage::kStageKey);
  if (stage != m_stageRevision) {
    m_stageRevision = stage;
    ShowExtraButtons();
  }
  UpdateCollectionTip();
}

void MainView::UpdateCollectionTip() {
  const SettingComponent& settings = *GameEntry::Setting;
  const std::uint64_t book = settings.Revision(IllustratedData::kKey);
  const std::uint64_t claims = settings.Revision(IllustratedRewardData::kKey);
  // The book is loaded only after a change, not every frame. m_tipKnown forces the first pass, as
  // the stored revisions start at 0 and could match the real ones.
  if (m_tipKnown && book == m_bookRevision && claims == m_claimsRevision) return;
  m_tipKnown = true;
  m_bookRevision = book;
  m_claimsRevision = claims;
  CollectionBook collection;
  collection.Load();
  const DRCarteReward* next = collection.NextMilestone();
  // Reaching the milestone exactly is enough: 10 collected for a count of 10 lights the dot. With
  // no milestone left, next is null and the dot goes out.
  illTip->SetActive(settings.HasSetting(IllustratedData::kKey) && next && collection.Count() >= next->Count);
}

void MainView::OnMainViewChanged(const MainViewChangedEventArgs& message) {
  Log::Info("changed - {}", message.Index);
  const int target = message.Index;
  // Until a slide completes, CurrentPage is still the page being left.
  if (target == CurrentPage()) return;
  // The tab buttons ignore taps while this is set; the completion below clears it.
  GameEntry::UI->Tweening = true;
  // A slide still under way has to stop, or two tweens would write the scroll position at once.
  movingTween.Stop();
  // The page left and the page entered are both seen during the slide; those passed on the way
  // stay flat.
  ShowOnly({CurrentPage(), target});
  movingTween = Tweens::Value(*this, listPageValue.at(currPage), listPageValue.at(HolderOf(target)), kSlideSeconds,
                              [this](float position) { scrollRect->SetNormalizedPosition(position); });
  movingTween.OnComplete([this, target] {
    GameEntry::UI->Tweening = false;
    currPage = HolderOf(target);
    ShowOnly({target});
    KeyValueStore& prefs = GameEntry::Setting->Prefs();
    // The furnace guide waits for the end of the first slide to that page. Its mark is written
    // before the popup opens, so it is shown once.
    if (target == MainPage::kFurnace && prefs.GetInt("Tutorial_Conversion") == 0) {
      prefs.SetInt("Tutorial_Conversion", 1);
      UIExtension::OpenPopup("TutorialFirstOpen", Translate("UI/Tutorial22"));
    }
  });
}

void MainView::OnClickedMoreGoldButton() {
  if (GuideStage::AllowsSideTrips()) {
    const GameDataComponent& data = *GameEntry::MyGameData;
    // With no claims left for the day the tap only makes its sound.
    if (data.DailyMoreGoldSurplusClaimCount() > 0) {
      // An income of 50 is offered as 50 * 60 = 3000 gold.
      UIExtension::OpenPopup("MoreGoldUIForm", MoreGoldUIFormData{data.GetGoldIncome() * kGoldMinutes,
                                                                  data.DailyMoreGoldSurplusClaimCount()});
    }
    PlaySoundOf(&DRMusic::Buttom);
  }
}

void MainView::OpenIllustrated() {
  // The button is hidden while side trips are not allowed, but that follows a stage change only at
  // the next OnUpdate, so a tap is tested for itself.
  if (!GuideStage::AllowsSideTrips()) return;
  UIExtension::OpenPopup("IllustratedUIForm");
  PlaySoundOf(&DRMusic::Buttom);
  GameEntry::MyGameData->OpenInterFaceEvent("3");
}

void MainView::OnClickedSettingButton() {
  if (!GuideStage::AllowsSideTrips()) return;
  UIExtension::OpenPopup("SettingUIForm");
  PlaySoundOf(&DRMusic::Buttom);
}

}  // namespace Lumenfall
