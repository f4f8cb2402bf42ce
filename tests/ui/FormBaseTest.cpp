/*
 * Opens, refocuses and closes real forms through UIExtension and checks the rules they share:
 * depth within a group, fading, reuse, refusal of a second request, lookup by group, stretching
 * and the close sound. Opening takes frames, so a test asks for a popup, waits for it with the
 * fixture's helper and then reads the form that came. A closed form is kept and handed out again,
 * which is why several tests compare the pointer of the second opening with that of the first.
 */
#include <gmock/gmock.h>

#include "app/Game.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Text.h"
#include "framework/ui/UIComponent.h"
#include "screens/hero/CallHeroUIFormData.h"
#include "support/TestEngine.h"
#include "ui/ShopPlayer.h"
#include "ui/form/UGuiForm.h"
#include "ui/form/UIFormExtension.h"
#include "ui/popups/PopupData.h"

namespace Lumenfall {
namespace {

constexpr int kPopupDepth = Game::kPopupGroupDepth;

class FormBase : public ShopPlayer {
 protected:
  // Gives null until the popup has opened, which is what WaitFor polls for.
  static UGuiForm* Popup(std::string_view name) {
    return UIExtension::GetUIForm(fmt::format("Popup/{}", name), UIExtension::kPopupGroup);
  }
  // Plays until the popup has opened, and no further.
  UGuiForm* WaitFor(std::string_view name) {
    // Gives up after 5 frames and then returns null, so callers check the pointer before they use
    // it. Stopping at the first frame that has the form lets the fade tests see the alpha near its
    // start.
    for (int frame = 0; frame < 5 && !Popup(name); ++frame) player.Frames();
    return Popup(name);
  }
  // Requires a CanvasGroup on the form's own node; the fades work on that one alpha.
  static float Alpha(const UGuiForm& form) { return form.GetNode().Require<CanvasGroup>().Alpha(); }
};

TEST_F(FormBase, EachFormLiesAboveTheOnesBeforeItAndInnerCanvasesKeepTheirDistance) {
  const UGuiForm* main = UIExtension::GetUIForm("Main/MainView", UIExtension::kDefaultGroup);
  ASSERT_NE(main, nullptr);
  // A depth is the group's depth, plus 100 for each place in the group counted from 1, plus the
  // form's own original depth. The main form is first in its group and so gets one DepthFactor.
  EXPECT_EQ(main->Depth(), Game::kDefaultGroupDepth + UGuiForm::DepthFactor + main->OriginalDepth);

  UIExtension::OpenPopup("SettingUIForm");
  UGuiForm* setting = WaitFor("SettingUIForm");
  ASSERT_NE(setting, nullptr);
  EXPECT_EQ(setting->Depth(), kPopupDepth + 100 + setting->OriginalDepth);
  // A hidden inner canvas moves with the form as well.
  Node& inner = setting->GetNode().AddChild("Inner");
  Canvas& innerCanvas = inner.Add<Canvas>();
  innerCanvas.SetSortingOrder(setting->Depth() + 7);
  inner.SetActive(false);

  UIExtension::ShowToastText("Saved");
  const UGuiForm* toast = WaitFor("TipUIForm");
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->OriginalDepth, 900);
  // The toast is second in the popup group, hence 200, and adds its own 900. Opening it leaves the
  // setting form at place 1.
  EXPECT_EQ(toast->Depth(), kPopupDepth + 200 + 900);
  EXPECT_EQ(setting->Depth(), kPopupDepth + 100 + setting->OriginalDepth);

  // Refocusing puts the setting form on top, so the two change places: it goes from 100 to 200 and
  // the toast from 200 to 100. The inner canvas was set 7 above its form and has to rise by the
  // same 100, although its node is inactive.
  GameEntry::UI->RefocusUIForm(*setting);
  player.Frames();
  EXPECT_EQ(setting->Depth(), kPopupDepth + 200 + setting->OriginalDepth);
  EXPECT_EQ(innerCanvas.SortingOrder(), setting->Depth() + 7);
  EXPECT_EQ(toast->Depth(), kPopupDepth + 100 + 900);
}

TEST_F(FormBase, EachGroupHasACanvasAtItsDepthOverTheWholeScreen) {
  for (const auto& [group, depth] : {std::pair{UIExtension::kDefaultGroup, Game::kDefaultGroupDepth},
                                     std::pair{UIExtension::kPopupGroup, Game::kPopupGroupDepth}}) {
    SCOPED_TRACE(group);
    const Node* node = GameEntry::UI->GetNode().Find(group);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Require<Canvas>().SortingOrder(), depth);
    // Anchors at opposite corners with no size delta make the node exactly as large as its parent,
    // whatever the screen size.
    EXPECT_EQ(node->AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(node->AnchorMax(), Vec2(1, 1));
    EXPECT_EQ(node->SizeDelta(), Vec2(0, 0));
  }
}

TEST_F(FormBase, FadesInOverItsFadeTimeOrAtOnceWithoutOne) {
  UIExtension::OpenPopup("SettingUIForm");
  const UGuiForm* setting = WaitFor("SettingUIForm");
  ASSERT_NE(setting, nullptr);
  ASSERT_FLOAT_EQ(setting->FadeTime, 0.3f);
  // The form has only just opened, so the fade of 0.3 seconds has hardly begun. Half of that time
  // later the alpha is near 0.5, and after 0.35 seconds in all it has reached 1.
  EXPECT_LT(Alpha(*setting), 0.2f);
  player.Advance(0.15f);
  EXPECT_GT(Alpha(*setting), 0.4f);
  EXPECT_LT(Alpha(*setting), 0.7f);
  player.Advance(0.2f);
  EXPECT_FLOAT_EQ(Alpha(*setting), 1);

  // The toast has a fade time of 0: it is opaque in the frame that opens it.
  UIExtension::ShowToastText("Saved");
  const UGuiForm* toast = WaitFor("TipUIForm");
  ASSERT_NE(toast, nullptr);
  EXPECT_FLOAT_EQ(Alpha(*toast), 1);
}

// A fade may be asked for after its canvas went with its form.
TEST_F(FormBase, AFadeOrGlideOfSomethingGoneDoesNothing) {
  UGuiForm& main = *UIExtension::GetUIForm("Main/MainView");
  // The empty handles stand for a canvas group and a slider that no longer exist. The routines run
  // on the main form, which has to come through them and still be open at the end.
  main.StartRoutine(UIExtension::FadeToAlpha(Handle<CanvasGroup>{}, 0, 0.3f));
  main.StartRoutine(UIExtension::SmoothValue(Handle<Slider>{}, 1, 0));
  player.Advance(0.5f);
  EXPECT_TRUE(UIExtension::HasUIForm("Main/MainView"));
}

TEST_F(FormBase, ClosesAtOnceOrAfterFadingOut) {
  UIExtension::OpenPopup("SettingUIForm");
  UGuiForm* setting = WaitFor("SettingUIForm");
  ASSERT_NE(setting, nullptr);
  Settle();
  // With false the form fades out first and stays in its group meanwhile: it is still found after
  // 0.15 seconds, about half faded, and gone after 0.35.
  setting->Close(false);
  player.Advance(0.15f);
  EXPECT_TRUE(UIExtension::HasUIForm("Popup/SettingUIForm"));
  EXPECT_LT(Alpha(*setting), 0.7f);
  EXPECT_GT(Alpha(*setting), 0.2f);
  player.Advance(0.2f);
  EXPECT_FALSE(UIExtension::HasUIForm("Popup/SettingUIForm"));

  // A form used again fades in from nothing, and Close() needs no frame.
  UIExtension::OpenPopup("SettingUIForm");
  // The same pointer shows that the closed form was reused, so its alpha had to be brought back
  // down from the faded or opaque state it was left in.
  EXPECT_EQ(WaitFor("SettingUIForm"), setting);
  EXPECT_LT(Alpha(*setting), 0.2f);
  setting->Close();
  EXPECT_FALSE(UIExtension::HasUIForm("Popup/SettingUIForm"));
}

// A form that a form above it paused is hidden and runs no routine, so it closes without fading.
TEST_F(FormBase, APausedFormAskedToFadeOutStillCloses) {
  UIExtension::OpenPopup("SettingUIForm");
  UGuiForm* setting = WaitFor("SettingUIForm");
  ASSERT_NE(setting, nullptr);
  UIExtension::OpenUI("Popup/MoreGoldUIForm", UIExtension::kPopupGroup, false, true,
                      MoreGoldUIFormData{.GoldCount = 60, .TodaySurplusCount = 3});
  ASSERT_NE(WaitFor("MoreGoldUIForm"), nullptr);
  // Makes sure the form really is hidden. Without this the close below could pass by way of an
  // ordinary fade.
  ASSERT_FALSE(setting->GetNode().ActiveInHierarchy());
  setting->Close(false);
  Settle();
  EXPECT_FALSE(UIExtension::HasUIForm("Popup/SettingUIForm"));
  EXPECT_TRUE(UIExtension::HasUIForm("Popup/MoreGoldUIForm"));
}

TEST_F(FormBase, APopupThatIsLoadingOrOpenIsNotAskedForAgain) {
  EXPECT_TRUE(UIExtension::OpenPopup("TipUIForm", std::string("First")));
  // The first request is still loading here; the third comes when the form is open. Both are
  // refused, and their texts must not replace the one already shown.
  EXPECT_FALSE(UIExtension::OpenPopup("TipUIForm", std::string("Second")));
  UGuiForm* toast = WaitFor("TipUIForm");
  ASSERT_NE(toast, nullptr);
  EXPECT_FALSE(UIExtension::OpenPopup("TipUIForm", std::string("Third")));
  player.Frames();
  EXPECT_EQ(toast->GetNode().Find("m_txtTip")->Require<Text>().GetText(), "First");

  toast->Close();
  // Closing makes the name free again at once, with no frame in between. The reused form has to
  // take the new text and not keep its old one.
  EXPECT_TRUE(UIExtension::OpenPopup("TipUIForm", std::string("Fourth")));
  ASSERT_EQ(WaitFor("TipUIForm"), toast);
  player.Frames();
  EXPECT_EQ(toast->GetNode().Find("m_txtTip")->Require<Text>().GetText(), "Fourth");
}

TEST_F(FormBase, FindsAFormOnlyInItsOwnGroup) {
  UIExtension::OpenPopup("SettingUIForm");
  const UGuiForm* setting = WaitFor("SettingUIForm");
  ASSERT_NE(setting, nullptr);
  struct Case {
    const char* group;
    bool found;
  };
  // An empty group name finds the form without naming where it lies, while a wrong or unknown
  // group gives null and no error.
  for (const Case& each : {Case{"", true}, Case{"Popup", true}, Case{"Default", false}, Case{"Nowhere", false}}) {
    SCOPED_TRACE(each.group);
    EXPECT_EQ(UIExtension::HasUIForm("Popup/SettingUIForm", each.group), each.found);
    EXPECT_EQ(UIExtension::GetUIForm("Popup/SettingUIForm", each.group), each.found ? setting : nullptr);
  }
  EXPECT_FALSE(UIExtension::HasUIForm("Popup/MoreGoldUIForm"));
}

TEST_F(FormBase, EachFormIdOpensItsFormOnceAndAnIdWithoutARowNothing) {
  LoggedLines lines;
  EXPECT_FALSE(UIExtension::OpenUIForm(UIFormId::MainUIForm));
  EXPECT_TRUE(UIExtension::HasUIForm("Main/MainView", UIExtension::kDefaultGroup));
  EXPECT_TRUE(UIExtension::OpenUIForm(UIFormId::ShopUIForm));
  // Refused first while the form is loading and, after the wait, once more while it is open. Such
  // refusals log no warning; an id without a row does.
  EXPECT_FALSE(UIExtension::OpenUIForm(UIFormId::ShopUIForm));
  EXPECT_NE(WaitFor("TestShopUIForm"), nullptr);
  EXPECT_FALSE(UIExtension::OpenUIForm(UIFormId::ShopUIForm));
  EXPECT_THAT(lines.warnings, testing::IsEmpty());

  EXPECT_FALSE(UIExtension::OpenUIForm(2));
  EXPECT_THAT(lines.warnings, testing::ElementsAre("Can not load UI form '2' from data table."));
}

// A popup and the data it is opened with. An empty std::any passes no data, whereas 0 passes an
// int.
struct Stretching {
  const char* name;
  std::any userData;
};

const Stretching kStretching[] = {
    {"SettingUIForm", {}},
    {"BreakTipUIForm", BreakTipUIFormData{}},
    {"FreeBoxTimeSpeedUpUIForm", {}},
    {"WatchAdOpenFreeBoxTipUIForm", 0},
    {"CallHeroUIForm", CallHeroUIFormData{}},
};

class ResumedPopup : public FormBase, public testing::WithParamInterface<Stretching> {};

// A form used again is not initialised again: only its resume puts it back over the whole screen.
TEST_P(ResumedPopup, IsStretchedOverItsParentAgain) {
  UIExtension::OpenPopup(GetParam().name, GetParam().userData);
  UGuiForm* popup = WaitFor(GetParam().name);
  ASSERT_NE(popup, nullptr);
  popup->Close();
  Node& root = popup->GetNode();
  // Spoils the rectangle while the form is closed, so the full stretch checked below can only come
  // from the second opening.
  root.SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});
  root.SetSizeDelta({40, 40});

  UIExtension::OpenPopup(GetParam().name, GetParam().userData);
  // It has to be the same form: a new one would be stretched by its initialisation and prove
  // nothing about the resume.
  ASSERT_EQ(WaitFor(GetParam().name), popup);
  EXPECT_EQ(root.AnchorMin(), Vec2(0, 0));
  EXPECT_EQ(root.AnchorMax(), Vec2(1, 1));
  EXPECT_EQ(root.SizeDelta(), Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(EachStretchingPopup, ResumedPopup, testing::ValuesIn(kStretching),
                         [](const auto& popup) { return std::string(popup.param.name); });

TEST_F(FormBase, ClosingAPopupPlaysTheCloseSoundUnlessItIsTheSilentOne) {
  for (const auto& [name, userData, sounds] :
       {std::tuple<const char*, std::any, size_t>{"SettingUIForm", {}, 1}, {"WatchAdOpenFreeBoxTipUIForm", 0, 0}}) {
    SCOPED_TRACE(name);
    UIExtension::OpenPopup(name, userData);
    UGuiForm* popup = WaitFor(name);
    ASSERT_NE(popup, nullptr);
    // Counted after the popup has opened, so a sound played on opening does not enter the
    // difference.
    const size_t before = player.Audio.Played.size();
    popup->Close();
    player.Frames();
    EXPECT_EQ(player.Audio.Played.size() - before, sounds);
  }
}

}  // namespace
}  // namespace Lumenfall
