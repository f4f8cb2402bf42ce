#include <cstdlib>

#include "engine/TemplateFixture.h"
#include "engine/core/File.h"
#include "engine/draw/Fonts.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/InputField.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"

namespace Lumenfall {
namespace {

using ::testing::ElementsAre;

struct Widgets : TemplateFixture {
  Widgets() {
    for (Button* button :
         Build(*ReadFile(LUMENFALL_SOURCE_DIR "/tests/engine/Widgets.xml")).GetAllInChildren<Button>()) {
      button->Clicked.Connect(button, [this, button] { clicked.push_back(button->GetNode().Name()); });
    }
    player.Frames();
  }
  Vec2 Middle(std::string_view path) const { return player.Find(path).WorldRect().Center(); }

  std::vector<std::string> clicked;
};

// Set LUMENFALL_PICTURES to a folder to keep the picture.
TEST_F(Widgets, AllOfThemAreWorkedByThePointerAndDrawn) {
  const LoggedLines log;
  for (const char* name : {"Go", "Off", "Check", "Lit", "Lifted", "Input"}) player.Tap(name);
  world.engine.Pointer().Keyboard()->OnTyped("typed 字字");
  world.engine.Pointer().Keyboard()->OnBackspace();
  EXPECT_THROW(player.Tap("Dimmed"), PlaytestFailure);
  EXPECT_THROW(player.Tap("Row9"), PlaytestFailure);
  player.ScrollTo("Row9");
  player.Tap("Row9");

  EXPECT_THAT(clicked, ElementsAre("Go", "Check", "Lit", "Lifted", "Row9"));
  EXPECT_TRUE(player.Find("Check").Require<Toggle>().IsOn());
  EXPECT_EQ(player.Find("Input").Require<InputField>().GetText(), "typed 字");
  EXPECT_THAT(player.OverflowingTexts(), ElementsAre());

  const char* kept = std::getenv("LUMENFALL_PICTURES");
  const std::string file = (kept ? kept : assets.Path()) + "/widgets.png";
  player.Screenshot(file);
  EXPECT_EQ(LoadTexture(file)->size, kDesignSize);
  EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Widgets, ADragScrollsAndCoastsInPlaceOfClicking) {
  const auto& list = player.Find("List").Require<ScrollView>();
  const Vec2 row = Middle("Row3");
  player.DragBetween(row, row + Vec2{0, 100});
  const float released = list.NormalizedPosition();
  EXPECT_LT(released, 1);
  player.Advance(3);
  EXPECT_LT(list.NormalizedPosition(), released);

  const Rect bar = player.Find("scrollBar").WorldRect();
  player.TapAt({bar.Center().x, bar.min.y + 1});
  EXPECT_TRUE(player.CanReach(player.Find("Row12")));

  player.DragBetween(Middle("Go"), Middle("Check"));
  EXPECT_THAT(clicked, ElementsAre());
}

struct Dragger : Behaviour, DragHandler, DropHandler, HoverHandler {
  void OnBeginDrag(const PointerEvent&) override { events += "begin "; }
  void OnDrag(const PointerEvent&) override {}
  void OnEndDrag(const PointerEvent& pointer) override { events += pointer.cancelled ? "cancel " : "end "; }
  void OnDrop(const PointerEvent&) override { events += "drop "; }
  void OnPointerEnter(const PointerEvent&) override { events += "enter "; }
  void OnPointerExit(const PointerEvent&) override { events += "exit "; }
  std::string events;
};

TEST_F(Widgets, ADragDropsUnlessItIsCutShort) {
  auto& source = player.Find("Title").Add<Dragger>();
  auto& target = player.Find("Health").Add<Dragger>();
  player.Drag("Title", "Health");
  EXPECT_EQ(std::exchange(source.events, ""), "enter exit begin end ");
  EXPECT_EQ(std::exchange(target.events, ""), "enter drop ");

  player.PressAndMove(Middle("Title"), Middle("Health"));
  world.engine.SetFocus(false);
  world.engine.SetFocus(true);
  world.engine.Pointer().Release(Middle("Health"));
  EXPECT_EQ(source.events, "enter exit begin cancel ");
  EXPECT_EQ(target.events, "exit enter ");
}

TEST_F(Widgets, ALayoutFollowsItsContent) {
  Node& texts = player.Find("Texts");
  const Rect before = texts.WorldRect();
  texts.Child(0).Require<Text>().SetText("One line");
  player.Frames();
  EXPECT_EQ(texts.WorldRect().max.y, before.max.y);
  EXPECT_NEAR(texts.Size().y, before.Size().y - 35, 0.1f);
  EXPECT_NEAR(player.Find("Shrunk").WorldRect().min.y, texts.WorldRect().min.y, 0.1f);
}

TEST_F(Widgets, LinesBreakBetweenWordsAndChineseCharacters) {
  const std::pair<const char*, std::vector<size_t>> kCases[] = {
      {"mmm mmm", {3, 3}},
      {"a\n\nb", {1, 0, 1}},
      {"一二三四五六", {4, 2}},
      {"一二三四。五", {3, 3}},
      {"<color=#ff0000>mmm</color> <color='#00ff00'>mm</color>", {3, 2}},
      {"<b>", {3}},
  };
  for (const auto& [text, expected] : kCases) {
    std::vector<size_t> lengths;
    const auto layout = TextLayout::Of(text, {.size = 20}, {85, 1000}, world.engine.GetFonts());
    for (const auto& line : layout.lines) lengths.push_back(line.end - line.begin);
    EXPECT_EQ(lengths, expected) << text;
  }
}

}  // namespace
}  // namespace Lumenfall
