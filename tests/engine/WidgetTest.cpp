#include <fmt/format.h>

#include <cstdlib>

#include "engine/TemplateFixture.h"
#include "engine/core/File.h"
#include "engine/draw/Content.h"
#include "engine/draw/Damage.h"
#include "engine/draw/Fonts.h"
#include "engine/sdl/SdlWindow.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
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

// A 10 by 10 picture with alpha at the given pixels (column, row from the top).
Bitmap PictureWith(std::initializer_list<std::pair<int, int>> seen) {
  Bitmap bitmap{10, 10, std::vector<uint8_t>(400)};
  for (const auto& [x, y] : seen) bitmap.pixels[(y * 10 + x) * 4 + 3] = 1;
  return bitmap;
}

TEST(Content, ReachesOnePixelPastWhatIsNotClear) {
  const std::pair<Bitmap, Rect> kCases[] = {
      {PictureWith({}), {}},
      {PictureWith({{4, 2}}), {{0.3f, 0.6f}, {0.6f, 0.9f}}},
      {PictureWith({{0, 0}, {9, 9}}), {{0, 0}, {1, 1}}},
      {PictureWith({{2, 9}, {7, 5}}), {{0.1f, 0}, {0.9f, 0.6f}}},
  };
  for (const auto& [bitmap, expected] : kCases) {
    const Rect content = ContentOf(bitmap);
    EXPECT_NEAR(content.min.x, expected.min.x, 1e-6f);
    EXPECT_NEAR(content.min.y, expected.min.y, 1e-6f);
    EXPECT_NEAR(content.max.x, expected.max.x, 1e-6f);
    EXPECT_NEAR(content.max.y, expected.max.y, 1e-6f);
  }
}

// Every picture in one place of one texture, every glyph a small square.
struct FlatPatches : PatchSource {
  const Patch& Solid() override { return patch; }
  const Patch& OfSprite(const Sprite&, Density, Finish) override { return patch; }
  const Patch& OfGlyph(const GlyphKey&) override { return glyph; }
  Patch patch{1, {{0, 1}, {1, 0}}};
  Patch glyph{1, {{0, 1}, {1, 0}}, false, {{0, 0}, {8, 8}}};
};

TEST_F(Widgets, OnlyWhereTheFrameChangedIsDrawnAgain) {
  FlatPatches patches;
  Painter painter(patches);
  Damage damage;
  const PixelSize area{750, 1334};
  const auto update = [&] {
    painter.Paint(SceneRoot(), Transform::Of({375, 667}, {1, -1}, 0));
    return damage.Update(painter, area);
  };
  const auto covered = [](const std::vector<PixelRect>& blocks) {
    int pixels = 0;
    for (const PixelRect& block : blocks) pixels += block.Area();
    return pixels;
  };
  EXPECT_TRUE(update().size() == 1 && damage.Whole());
  EXPECT_THAT(update(), ElementsAre());

  // The button moves right: what it left and where it went are drawn again, and little more.
  Node& go = player.Find("Go");
  const Rect before = go.WorldRect();
  go.SetLocalPosition(go.LocalPosition() + Vec2{30, 0});
  const std::vector<PixelRect> moved = update();
  ASSERT_FALSE(moved.empty());
  PixelRect reach = moved.front();
  for (const PixelRect& block : moved) reach = reach.Union(block);
  const Vec2 topLeft{before.min.x + 375, 667 - before.max.y};
  EXPECT_LE(reach.x, topLeft.x);
  EXPECT_LE(reach.y, topLeft.y);
  EXPECT_GE(reach.x + reach.width, topLeft.x + before.Size().x + 30);
  EXPECT_LT(covered(moved), area.width * area.height / 10);
  EXPECT_THAT(update(), ElementsAre());

  // A page that snaps to pixels moves by whole ones: its old pixels are moved along, and only what came into view
  // is drawn again.
  Node& page = SceneRoot().Child(0);
  page.SetSnapsToPixels(true);
  page.SetLocalPosition(page.LocalPosition() + Vec2{-23.6f, 0});
  const std::vector<PixelRect> slid = update();
  ASSERT_TRUE(damage.Moved());
  EXPECT_EQ(damage.Moved()->dx, -24);
  EXPECT_EQ(damage.Moved()->dy, 0);
  EXPECT_LT(covered(slid), 30 * area.height);
  page.SetLocalPosition(page.LocalPosition() + Vec2{0, 40.3f});
  const std::vector<PixelRect> lifted = update();
  ASSERT_TRUE(damage.Moved());
  EXPECT_EQ(damage.Moved()->dy, -40);
  // Where the window moves every pixel, what lies outside the page moved too and is drawn again.
  const int outside = damage.Moved()->everything ? area.width * area.height - damage.Moved()->to.Area() : 0;
  EXPECT_LT(covered(lifted) - outside, 45 * area.width);
  EXPECT_THAT(update(), ElementsAre());
  EXPECT_FALSE(damage.Moved());

  // Hiding, a new text and a new colour change the frame; a new size changes all of it.
  player.Find("Pictures").SetActive(false);
  EXPECT_GT(covered(update()), 0);
  player.Find("Title").Require<Text>().SetText("Changed");
  EXPECT_GT(covered(update()), 0);
  player.Find("Title").Require<Text>().SetColor({1, 0, 0, 1});
  EXPECT_GT(covered(update()), 0);
  EXPECT_FALSE(damage.Whole());
  painter.Paint(SceneRoot(), Transform::Of({300, 500}, {0.8f, -0.8f}, 0));
  damage.Update(painter, {600, 1000});
  EXPECT_TRUE(damage.Whole());
}

// Where two pictures of one size differ by more than rounding. SDL's software renderer blends a large translucent
// polygon a few levels apart in a window that has drawn for a while and in a new one, alike whether it draws the frame
// in parts or whole (up to 10 levels were seen under a dimming), so with it more counts as rounding; a misplaced or
// missing piece still differs by far more.
std::string DifferenceOf(const Bitmap& a, const Bitmap& b) {
  const char* driver = std::getenv("SDL_RENDER_DRIVER");
  const int kRounding = driver && std::string_view(driver) == "software" ? 16 : 2;
  int count = 0, most = 0, left = a.width, top = a.height, right = -1, bottom = -1;
  for (int y = 0; y < a.height; ++y) {
    for (int x = 0; x < a.width; ++x) {
      int difference = 0;
      for (int channel = 0; channel < 3; ++channel) {
        const size_t at = (size_t(y) * a.width + x) * 4 + channel;
        difference = std::max(difference, std::abs(a.pixels[at] - b.pixels[at]));
      }
      if (difference <= kRounding) continue;
      ++count, most = std::max(most, difference);
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  if (count == 0) return "";
  return fmt::format("{} pixels differ, by up to {}, within x {}..{} y {}..{}", count, most, left, right, top, bottom);
}

// The window that draws only what changed shows, after each change, what a new one shows that draws everything.
TEST_F(Widgets, AFrameDrawnInPartsMatchesOneDrawnWhole) {
  SdlWindow kept(world.engine.Screen());
  const auto matchesWhole = [&](const std::string& step) {
    const Bitmap inParts = kept.TakePicture(world.engine);
    const Bitmap whole = SdlWindow(world.engine.Screen()).TakePicture(world.engine);
    ASSERT_EQ(inParts.pixels.size(), whole.pixels.size());
    EXPECT_EQ(DifferenceOf(inParts, whole), "") << step;
  };
  matchesWhole("at first");
  player.Tap("Check");
  matchesWhole("a toggle turned on");
  player.ScrollTo("Row9");
  matchesWhole("a list scrolled");
  player.Tap("Input");
  world.engine.Pointer().Keyboard()->OnTyped("typed");
  player.Frames();
  matchesWhole("a text typed");
  player.Find("Pictures").SetActive(false);
  player.Frames();
  matchesWhole("pictures hidden");
  // A dimming that fades in over everything is drawn over a kept picture of what lies under it.
  Build(R"(<Dim name="Shade" behaviour="CanvasGroup" alpha="0.1"/>)");
  auto& shade = player.Find("Shade").Require<CanvasGroup>();
  for (const float alpha : {0.2f, 0.45f, 0.7f}) {
    shade.SetAlpha(alpha);
    player.Frames();
    matchesWhole("a dimming fading in");
  }
  player.Find("Title").Require<Text>().SetText("Under the dimming");
  player.Frames();
  matchesWhole("a text changed under the dimming");
  player.Find("Shade").Destroy();
  player.Frames();
  player.Find("Health").SetLocalPosition(player.Find("Health").LocalPosition() + Vec2{13.3f, 7.7f});
  player.Frames();
  matchesWhole("a bar moved by a fraction of a pixel");
  // Moved pixels: a list that coasts under its clip, a group that slides over what stays, and a whole page.
  const Vec2 row = Middle("Row6");
  player.DragBetween(row, row + Vec2{0, -120});
  player.Advance(0.5f);
  matchesWhole("a list dragged and coasting");
  Node& texts = player.Find("Texts");
  texts.SetSnapsToPixels(true);
  for (const float step : {23.6f, -41.2f, 7.5f}) {
    texts.SetLocalPosition(texts.LocalPosition() + Vec2{step, 0});
    player.Frames();
  }
  matchesWhole("a group slid sideways");
  Node& page = SceneRoot().Child(0);
  page.SetSnapsToPixels(true);
  for (const Vec2 step : {Vec2{-23.6f, 0}, Vec2{-61.2f, 0}, Vec2{0, 17.8f}, Vec2{33.3f, -5.1f}}) {
    page.SetLocalPosition(page.LocalPosition() + step);
    player.Frames();
  }
  matchesWhole("a page slid, under a clip that stayed");
  page.SetActive(false);
  Build(R"(<Mask top="300" size="400 300"><Image name="Mural" sprite="guanka/duskwood" size="700 500"/></Mask>)");
  player.Frames();
  matchesWhole("a picture under a clip, alone");
  Node& mural = player.Find("Mural");
  mural.SetSnapsToPixels(true);
  for (const Vec2 step : {Vec2{24.4f, 0}, Vec2{0, -30.2f}}) {
    mural.SetLocalPosition(mural.LocalPosition() + step);
    player.Frames();
    matchesWhole("a picture moved under a clip that stays");
  }
  // Under an opaque picture nothing is drawn; where it covers only part of a block, the rest is.
  Build(R"(<Image name="Backdrop" sprite="backdrop/shop" size="600 1000"/>)");
  Build(R"(<Image name="Spot" sprite="character/hero_1" size="120 130"/>)");
  player.Frames();
  Node& spot = player.Find("Spot");
  for (const Vec2 step : {Vec2{40.3f, 20.6f}, Vec2{220.5f, 0}, Vec2{-7.7f, 300.2f}}) {
    spot.SetLocalPosition(spot.LocalPosition() + step);
    player.Frames();
    matchesWhole("a picture moved over an opaque one");
  }
}

// A window that shows nothing new leaves what it shows; a change, a picture taken in between, or a machine that slept
// (its wall clock ran on while the program stood still) has the frame shown again, and right.
TEST_F(Widgets, AStillFrameIsShownOnce) {
  SdlWindow window(world.engine.Screen());
  const auto shows = [&] {
    player.Frames();
    return window.Present(world.engine);
  };
  EXPECT_TRUE(shows());
  EXPECT_FALSE(shows());
  EXPECT_FALSE(shows());
  player.Find("Title").Require<Text>().SetText("Changed");
  EXPECT_TRUE(shows());
  EXPECT_FALSE(shows());
  Node& page = SceneRoot().Child(0);
  page.SetSnapsToPixels(true);
  page.SetLocalPosition(page.LocalPosition() + Vec2{-40, 0});
  EXPECT_TRUE(shows());
  EXPECT_FALSE(shows());

  player.Find("Title").Require<Text>().SetText("Drawn for a picture");
  player.Frames();
  window.TakePicture(world.engine);
  EXPECT_TRUE(window.Present(world.engine));
  EXPECT_FALSE(shows());

  world.clock.Advance(3600);
  EXPECT_TRUE(shows());
  EXPECT_EQ(DifferenceOf(window.TakePicture(world.engine), SdlWindow(world.engine.Screen()).TakePicture(world.engine)),
            "");
  EXPECT_FALSE(shows());
}

}  // namespace
}  // namespace Lumenfall
