/*
 * Tests that the player driving the game refuses what a person could not do and turns unexpected
 * errors into failures. Each test gets its own assets with bare pages and a player that has
 * already started.
 */
#include <gmock/gmock.h>

#include "app/ShippedAssets.h"
#include "engine/core/Log.h"
#include "framework/localization/Translate.h"
#include "playtest/TestPlayer.h"

namespace Lumenfall {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class TestPlayerTest : public testing::Test {
 protected:
  TestPlayerTest() {
    assets.WithBarePages();
    player.Start();
  }

  // Declared before player, whose initializer takes the root folder from it, and destroyed after
  // it.
  ShippedAssets assets;
  TestPlayer player{{.assetRoot = assets.Root()}};
};

TEST_F(TestPlayerTest, CannotTapWhatTheStoryCovers) {
  EXPECT_FALSE(player.CanReach(player.Find("ShopTab/m_btnSelect")));
  EXPECT_THAT([&] { player.Tap("ShopTab/m_btnSelect"); }, ThrowsMessage<PlaytestFailure>(HasSubstr("is covered by")));
}

TEST_F(TestPlayerTest, FindsNothingOnAFoldedPage) {
  EXPECT_FALSE(player.Shows("ShopUIForm"));
  EXPECT_TRUE(player.Shows("TavernView"));
}

TEST_F(TestPlayerTest, FailsTheFrameOfAnUnexpectedError) {
  Translate("No/SuchText");
  EXPECT_THAT([&] { player.Frames(); }, ThrowsMessage<PlaytestFailure>(HasSubstr("No/SuchText")));
  player.AllowError("the expected one");
  Log::Error("the expected one");
  // Passes only if the first error is not raised a second time.
  EXPECT_NO_THROW(player.Frames());
}

}  // namespace
}  // namespace Lumenfall
