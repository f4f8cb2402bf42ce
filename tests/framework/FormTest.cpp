/*
 * Follows UI forms from the loading of their prefab through opening, covering, pausing and closing
 * to the reuse of an instance. Each spy form gets a callback as its user data, which logs the
 * form's name with the call and can then act on the form from inside that call. The tests compare
 * the log in order, so the sequence of the UI component's calls is what they fix. Loading and
 * recycling need a frame to run, while closing and refocusing tell the forms at once.
 */
#include "engine/scene/Fields.h"
#include "framework/FrameworkTest.h"
#include "framework/ui/UIComponent.h"

namespace Lumenfall {
namespace {

// Tells its user data of every call that it gets.
class SpyForm : public UIFormLogic {
 public:
  using Spy = std::function<void(SpyForm&, const std::string& call)>;

  void OnInit(const std::any& userData) override {
    m_spy = std::any_cast<Spy>(userData);
    Tell("init");
  }
  void OnOpen(const std::any& userData) override {
    // A reused instance gets no second OnInit, so without this it would go on reporting to the
    // callback of its earlier opening.
    m_spy = std::any_cast<Spy>(userData);
    Tell("open");
    UIFormLogic::OnOpen(userData);
  }
  void OnResume() override {
    Tell("resume");
    UIFormLogic::OnResume();
  }
  void OnPause() override {
    Tell("pause");
    UIFormLogic::OnPause();
  }
  void OnClose(bool isShutdown, const std::any& userData) override {
    Tell("close");
    UIFormLogic::OnClose(isShutdown, userData);
  }
  void OnRecycle() override { Tell("recycle"); }
  void OnCover() override { Tell("cover"); }
  void OnReveal() override { Tell("reveal"); }
  // Logs the sum: the first form in the group of depth 10 gives 11, the third 13.
  void OnDepthChanged(int group, int place) override { Tell(fmt::format("depth {}", group + place)); }
  void OnUpdate(float, float) override { Tell("update"); }

 private:
  void Tell(const std::string& call) { m_spy(*this, call); }

  Spy m_spy;
};
LUMENFALL_BEHAVIOUR(SpyForm);

struct Forms : FrameworkTest {
  Forms() {
    ui.AddUIGroup("Popup", 10);
    WriteAsset("UI/UIPrefabs/Styles.prefab", "<Styles/>");
  }

  std::string Asset(const std::string& name, const std::string& content = "<SpyForm/>") const {
    return WriteAsset("UI/UIPrefabs/" + name + ".prefab", content);
  }
  int Ask(const std::string& name, bool pauses = false, SpyForm::Spy react = {}) {
    // The user data must hold exactly a Spy, because any_cast throws for another type, a bare
    // lambda included.
    return ui.OpenUIForm(Asset(name), "Popup", 0, pauses,
                         SpyForm::Spy([=, this](SpyForm& form, const std::string& call) {
                           // Updates would flood the log, but react still gets them, which the
                           // test that closes a form during its update relies on.
                           if (call != "update") calls.push_back(name + " " + call);
                           if (react) react(form, call);
                         }));
  }
  UIFormLogic* Open(const std::string& name, bool pauses = false, SpyForm::Spy react = {}) {
    const int serialId = Ask(name, pauses, std::move(react));
    Frames();
    return ui.GetUIForm(serialId);
  }
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  UIComponent& ui = The<UIComponent>();
};

TEST_F(Forms, LoadsOpensAndIsUsedAgainWithoutASecondInit) {
  Ask("a");
  EXPECT_TRUE(ui.IsLoadingUIForm(Asset("a")));
  EXPECT_FALSE(ui.HasUIForm(Asset("a")));
  Frames();
  EXPECT_FALSE(ui.IsLoadingUIForm(Asset("a")));
  EXPECT_THAT(TakeCalls(), ElementsAre("a init", "a open", "a depth 11", "a resume", "a reveal"));

  UIFormLogic* form = ui.GetUIForm(Asset("a"));
  ui.CloseUIForm(*form);
  // The second close must do nothing: the log below holds a single "a close".
  ui.CloseUIForm(*form);
  EXPECT_FALSE(form->GetNode().Active());
  EXPECT_EQ(Open("a"), form);
  EXPECT_TRUE(form->GetNode().Active());
  EXPECT_THAT(TakeCalls(), ElementsAre("a close", "a recycle", "a open", "a depth 11", "a resume", "a reveal"));
}

TEST_F(Forms, StackTellsEachFormWhatChangedForIt) {
  UIFormLogic* a = Open("a");
  UIFormLogic* b = Open("b");
  TakeCalls();
  UIFormLogic* c = Open("c", true);
  // The new form is finished before those beneath hear of it. b was on top, so it is paused and
  // covered; a was covered by b already and is only paused.
  EXPECT_THAT(TakeCalls(),
              ElementsAre("c init", "c open", "c depth 13", "c resume", "c reveal", "b pause", "b cover", "a pause"));
  ui.CloseUIForm(*a);
  // A form that is paused already gets no further pause when it closes. The others move down one
  // place, told from the top, and the recycling of a waits for a frame.
  EXPECT_THAT(TakeCalls(), ElementsAre("a close", "c depth 12", "b depth 11"));
  ui.RefocusUIForm(*b);
  // b does not pause what lies under it, so c is covered but not paused.
  EXPECT_THAT(TakeCalls(), ElementsAre("b depth 12", "b resume", "b reveal", "c depth 11", "c cover"));
  // Lists the lowest form first: c is at 11 and b at 12.
  EXPECT_THAT(ui.GetAllLoadedUIForms(), ElementsAre(c, b));
}

TEST_F(Forms, MayCloseItselfFromAnyOfItsCalls) {
  for (const std::string when : {"init", "open", "depth 11", "resume", "reveal", "update"}) {
    UIFormLogic* closed = nullptr;
    Open(when, false, [&](SpyForm& form, const std::string& call) {
      // Closing again from within "close" checks that the close does not call itself without end.
      if (call == when || call == "close") ui.CloseUIForm(*(closed = &form));
    });
    Frames();
    ASSERT_NE(closed, nullptr) << when;
    EXPECT_FALSE(closed->GetNode().Active()) << when;
    EXPECT_THAT(ui.GetAllLoadedUIForms(), IsEmpty());
    // The form is named after the call it closes in, so "open" ends with "open open", "open
    // close", "open recycle", and nothing in between. Updates are not logged, so there the last
    // entry before the close is the reveal.
    EXPECT_THAT(
        std::vector(calls.end() - 3, calls.end()),
        ElementsAre(when == "update" ? "update reveal" : when + " " + when, when + " close", when + " recycle"));
  }
}

TEST_F(Forms, ResumesAfterItsOpeningEvenIfThatClosesAnother) {
  UIFormLogic* guide = Open("guide");
  TakeCalls();
  Open("a", false, [&](SpyForm&, const std::string& call) {
    if (call != "open") return;
    ui.CloseUIForm(*guide);
    calls.push_back("a opened");
  });
  // The guide leaves while a is still opening, so a takes its place at depth 11 and not 12, and
  // the guide gets neither pause nor cover. Its recycling comes after a is fully open.
  EXPECT_THAT(calls, ElementsAre("a init", "a open", "guide close", "a opened", "a depth 11", "a resume", "a reveal",
                                 "guide recycle"));
}

TEST_F(Forms, OpeningThatFailsOrIsCalledOffLeavesNothingLoading) {
  // Closes by serial id while the form is still loading, which is no error: only the two bad
  // prefabs are reported.
  ui.CloseUIForm(Ask("a"));
  ui.OpenUIForm(Asset("Bad", "<NoSuchBehaviour/>"), "Popup", 0, false);
  ui.OpenUIForm(Asset("Bare", "<Node/>"), "Popup", 0, false);
  Frames();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchBehaviour"), HasSubstr("no form behaviour")));
  EXPECT_FALSE(ui.IsLoadingAnyUIForm());
  // Nodes made before a failure must not stay behind in the group.
  EXPECT_EQ(SceneRoot().Find("Popup")->ChildCount(), 0);
}

}  // namespace
}  // namespace Lumenfall
