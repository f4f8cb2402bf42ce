/*
 * Switches the furnace page between its tabs and tells the bag which tab to mark its pieces for. A
 * tap on an unlocked tab first sends ChangeForgeUIFormEventArgs, which the holding panels answer
 * by giving back their pieces and this view by scheduling a new mark, and only then swaps the
 * visible panel. Marks go out again when the main page changes and when the bag is sorted or
 * rearranged while the furnace is showing. BtnSet and Panel are both indexed by tab number, so
 * their order in the scene must agree.
 */
#include <array>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "shell/messages/FurnaceMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "state/Common.h"
#include "state/GameDataComponent.h"
#include "state/character/CharacterComponent.h"
#include "ui/bag/Dismantling.h"

namespace Lumenfall {
namespace {

constexpr int kConversionTab = 0;
constexpr int kForgingTab = 2;
constexpr int kUnmarked = -1;
constexpr int kAnalyticsFaceOffset = 5;
// Added to the tab number in the reported event, so tab 2 goes out as "7".
constexpr float kTintPeriod = 1;
constexpr Color kLockedTint = Color::Hex(0x8a8a8a);

// The chapter that must be exceeded before the tab opens.
int UnlockChapterOf(int tab) {
  const DRClientConfig& config = Config();
  switch (tab) {
    case 0:
      return config.TurnUnlock;
    case 1:
      return config.RecastUnlock;
    case 2:
      return config.ForgingUnlock;
    default:
      return 0;
  }
}

// The comparison is strict: with an unlock chapter of 3, the tab is still locked at stage 3 and
// opens at stage 4.
bool IsUnlocked(int tab) { return UnlockChapterOf(tab) < GameEntry::Character->GetMaxDeblockedStage(); }

void MarkBag(const void* sender, int tab) { Events().Fire(sender, RequestCheckForgeEquipmentEventArgs::Create(tab)); }

}  // namespace

// The furnace page: its three tabs, the bag beside them and the dismantle mask.
class FurnaceView : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("BtnSet", BtnSet);
    field("Panel", Panel);
    field("m_btnBreakMask", m_btnBreakMask);
    for (int tab = 0; tab < static_cast<int>(kTabActions.size()); ++tab) {
      field.Action(kTabActions[tab], [this, tab] { OnClickedButton(tab); });
    }
  }

  void Start() override {
    EventComponent& events = Events();
    events.Subscribe<MainViewChangedEventArgs>(this, [this](const auto& message) { OnMainViewChanged(message.Index); });
    events.Subscribe<ChangeForgeUIFormEventArgs>(this, [this](const auto& message) {
      if (const int* tab = std::any_cast<int>(&message.UserData)) MarkBagLater(*tab);
    });
    // Sorting or swapping moves pieces to other cells, so the mark is sent again for the panel in
    // view. On other pages this does nothing.
    const auto remark = [this] {
      if (mainUIFormIndex != MainPage::kFurnace) return;
      for (int tab = 0; tab < static_cast<int>(Panel.size()); ++tab) {
        if (Panel[tab]->Active()) MarkBag(this, tab);
      }
    };
    events.Subscribe<OnBagSortEventArgs>(this, remark);
    events.Subscribe<InBagSwapEventArgs>(this, remark);
    ConnectBreakMask(*m_btnBreakMask);
    InvokeRepeating(0, kTintPeriod, [this] { TintTabs(); });
  }

  void OnClickedButton(int index) {
    // Sent before the lock check, so taps on locked tabs are reported too.
    GameEntry::MyGameData->OpenInterFaceEvent(std::to_string(index + kAnalyticsFaceOffset));
    if (!IsUnlocked(index)) {
      UIExtension::ShowToast(fmt::format("chapters{}LevelEnable", UnlockChapterOf(index)));
      return;
    }
    // Told first, so that the panel being left gives its pieces back while it is still shown.
    Events().FireNow(this, ChangeForgeUIFormEventArgs::Create(index));
    for (int i = 0; i < static_cast<int>(Panel.size()); ++i) Panel[i]->SetActive(i == index);
    for (int i = 0; i < static_cast<int>(BtnSet.size()); ++i) {
      if (Node* on = BtnSet[i]->GetNode().Find("on")) on->SetActive(i == index);
    }
  }

 private:
  static constexpr std::array kTabActions{"OnClickedButton0", "OnClickedButton1", "OnClickedButton2"};

  void OnMainViewChanged(int index) {
    mainUIFormIndex = index;
    if (index != MainPage::kFurnace) {
      MarkBag(this, kUnmarked);
    } else if (Panel.size() > kForgingTab && Panel[kForgingTab]->Active()) {
      MarkBag(this, kForgingTab);
    } else if (!Panel.empty() && Panel[kConversionTab]->Active()) {
      MarkBag(this, kConversionTab);
    }
  }

  void MarkBagLater(int tab) {
    // Drops a mark still waiting from an earlier tap, so that quick changes of tab leave only the
    // last one.
    m_marking.Stop();
    // The re-forge tab takes any piece, so changing to it sends -1 instead of its number.
    m_marking = StartRoutine(MarkAfterAFrame(tab == kConversionTab || tab == kForgingTab ? tab : kUnmarked));
  }

  Routine MarkAfterAFrame(int mark) {
    // The tab message is handled before OnClickedButton has switched the panels; a frame later the
    // new panel is in place.
    co_await NextFrame();
    MarkBag(this, mark);
  }

  // Runs on a timer, so a tab that unlocks while the page is open loses its grey tint at the next
  // tick without any message.
  void TintTabs() {
    for (int i = 0; i < static_cast<int>(BtnSet.size()); ++i) {
      if (auto* image = BtnSet[i]->GetNode().Get<Image>()) image->SetColor(IsUnlocked(i) ? kWhite : kLockedTint);
    }
  }

  std::vector<Handle<Button>> BtnSet;
  std::vector<Handle<Node>> Panel;
  Handle<Button> m_btnBreakMask;
  int mainUIFormIndex = 0;
  Task m_marking;
};

LUMENFALL_BEHAVIOUR(FurnaceView);

}  // namespace Lumenfall
