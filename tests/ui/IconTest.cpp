/*
 * Asks the icon component for sprites and atlases and UIExtension for loose pictures, and checks
 * what comes back and when. Atlas sprites are returned at once or as null; the other requests
 * answer through a callback some frames later, so those tests let frames pass before they count
 * the answers.
 */
#include <gmock/gmock.h>

#include <memory>

#include "shell/assets/IconComponent.h"
#include "shell/ui/UIExtension.h"
#include "ui/ShopPlayer.h"

namespace Lumenfall {
namespace {

using Icons = ShopPlayer;

TEST_F(Icons, EachOfTheSevenAtlasesHandsOutItsSprites) {
  struct Case {
    const char* atlas;
    const char* sprite;
  };
  for (const auto& [atlas, sprite] :
       {Case{"BoxIcon", "box_1"}, Case{"character", "character_1"}, Case{"equip", "adder_band"},
        Case{"monster", "abyss_angler"}, Case{"quality", "pinzhidi1-11"}, Case{"skill", "armour"},
        Case{"MainView", "arrow_down"}}) {
    SCOPED_TRACE(atlas);
    const SpriteRef found = GameEntry::Icon->GetSprite(atlas, sprite);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->name, sprite);
  }
}

TEST_F(Icons, AnAtlasThatIsNotLoadedOrASpriteThatIsNotInItGivesNothing) {
  EXPECT_EQ(GameEntry::Icon->GetSprite("NoSuchAtlas", "box_1"), nullptr);
  // The sprite of another atlas is not found through this one.
  EXPECT_EQ(GameEntry::Icon->GetSprite("BoxIcon", "armour"), nullptr);
  // A sprite missing from a loaded atlas is also logged by name, besides giving null.
  EXPECT_TRUE(player.LoggedError("armour"));
}

TEST_F(Icons, AtlasesAskedForLateAreAnsweredOnlyWhileTheComponentIsEnabled) {
  std::vector<IconComponent::AtlasRef> answers;
  const auto keep = [&](const IconComponent::AtlasRef& atlas) { answers.push_back(atlas); };
  GameEntry::Icon->RequestAtlas("skill", keep);
  player.Frames(2);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_NE(answers[0]->Find("armour"), nullptr);

  GameEntry::Icon->SetEnabled(false);
  GameEntry::Icon->RequestAtlas("skill", keep);
  // The component stays disabled for two frames, as many as were enough to answer the first
  // request, before it is enabled again.
  player.Frames(2);
  GameEntry::Icon->SetEnabled(true);
  EXPECT_EQ(answers.size(), 1u);
}

TEST_F(Icons, LooseSpritesArriveOnlyWhileTheirOwnerLives) {
  auto alive = std::make_unique<Tracked>();
  auto dying = std::make_unique<Tracked>();
  std::vector<std::string> arrived;
  // Makes a callback that records its name only for a sprite with some width. The name is copied
  // into it because the callback runs long after this call has returned.
  const auto note = [&](std::string what) {
    return [&arrived, what](const SpriteRef& sprite) {
      if (sprite && sprite->size.x > 0) arrived.push_back(what);
    };
  };
  UIExtension::LoadSprite(alive.get(), "bgguan", "back_1", note("texture"));
  UIExtension::LoadSprite(alive.get(), "Assets/Project/UI/Textures/icon/window.png", note("path"));
  UIExtension::LoadSprite(dying.get(), "bgguan", "back_2", note("gone"));
  // The owner goes before any frame has run, while its request is still waiting, so the name
  // "gone" must not turn up.
  dying.reset();
  player.Frames(2);
  // The order is left open, since the two loads may finish either way round.
  EXPECT_THAT(arrived, testing::UnorderedElementsAre("texture", "path"));

  // A picture that is not there calls nothing back.
  player.AllowError("no_such_icon");
  UIExtension::LoadIconSprite(alive.get(), "no_such_icon", note("missing"));
  player.Frames(2);
  EXPECT_EQ(arrived.size(), 2u);
}

}  // namespace
}  // namespace Lumenfall
