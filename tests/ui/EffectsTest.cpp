/*
 * Builds small node trees from inline markup, lets frames pass and checks what a behaviour does to
 * its node: a scale that pulses, a drift that wraps round, and a mask that lets a tap through.
 */
#include <gmock/gmock.h>

#include <numbers>

#include "engine/TemplateFixture.h"
#include "engine/widgets/Button.h"

namespace Lumenfall {
namespace {

using Effects = TemplateFixture;

TEST_F(Effects, ARedDotPulsesBetweenFourFifthsAndFullSize) {
  Node& dot = Build(R"(<Node behaviour="RedPointTipScaleAnimation" size="40"/>)");
  // About 2.09 seconds. Sampling each frame over one whole period meets both extremes, wherever
  // the pulse starts.
  const float period = 2 * std::numbers::pi_v<float> / 3;
  float smallest = 1;
  float largest = 0;
  for (float t = 0; t < period; t += player.FrameSeconds) {
    player.Frames();
    smallest = std::min(smallest, dot.Scale().x);
    largest = std::max(largest, dot.Scale().x);
  }
  EXPECT_NEAR(smallest, 0.8f, 0.01f);
  EXPECT_NEAR(largest, 1.0f, 0.01f);
  const float now = dot.Scale().x;
  player.Advance(period);
  EXPECT_NEAR(dot.Scale().x, now, 0.02f);
}

TEST_F(Effects, ACloudDriftsLeftAndComesInAgainOnTheRight) {
  Node& sky = Build(R"(
<Node>
  <Node name="LeftEnd" size="2" x="-150"/>
  <Node name="RightEnd" size="2" x="300"/>
  <Node name="Cloud" behaviour="CloudMovement" m_tfLeftPoint="#LeftEnd" m_tfRightPoint="#RightEnd" size="80" y="40"/>
</Node>)");
  Node& cloud = *sky.Find("Cloud");
  player.Frames();
  const float start = cloud.LocalPosition().x;
  player.Advance(1);
  EXPECT_NEAR(cloud.LocalPosition().x, start - 100, 2);
  // After 1.6 seconds a plain drift would stand 160 units left of the start; a place beyond 200
  // shows the jump back towards the right end at 300.
  player.Advance(0.6f);
  EXPECT_GT(cloud.LocalPosition().x, 200);
  EXPECT_FLOAT_EQ(cloud.LocalPosition().y, 40);
}

TEST_F(Effects, ATapInsideAMaskRReachesTheButtonBeneath) {
  Node& screen = Build(R"(
<Node>
  <Node name="Under" behaviour="Button" size="120"/>
  <Node name="Hole" behaviour="MaskR" blocks="true" size="200"/>
</Node>)");
  // The mask is the later sibling and the larger one, 200 against 120, so it covers the whole
  // button.
  int taps = 0;
  screen.Find("Under")->Require<Button>().Clicked.Connect(&screen, [&taps] { ++taps; });
  player.Frames();
  player.Tap("Under");
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace Lumenfall
