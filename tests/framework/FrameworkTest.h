/*
 * Base fixture that runs an engine with the framework over two temporary folders, one for assets
 * and one for saved data, and collects logged errors. Restart() builds both anew over the same
 * folders, so a test can see what outlasts a run.
 */
#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/scene/Node.h"
#include "framework/Framework.h"
#include "framework/FrameworkComponent.h"
#include "support/TestEngine.h"

namespace Lumenfall {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An engine with the framework and nothing else. Errors that a test does not take fail it.
class FrameworkTest : public testing::Test {
 protected:
  FrameworkTest() {
    WriteAsset("Localization/English.txt", "");
    Restart();
  }
  void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

  void Kill() { game.reset(); }
  void Restart(Language language = Language::English) {
    // Destroys the running engine before it makes the next, so the old game has let go of the data
    // folder when the new one opens it.
    game.emplace(assets.Path());
    CreateFramework(SceneRoot(), {data.Path(), language});
  }
  void Frames(int count = 1) { game->Frames(count); }

  // Gives its asset path.
  std::string WriteAsset(const std::string& name, const std::string& content) const {
    assets.Write("Assets/Project/" + name, content);
    return "Assets/Project/" + name;
  }
  std::vector<std::string> TakeErrors() { return std::exchange(log.errors, {}); }

  template <class Component>
  static Component& The() {
    return FrameworkComponent::Require<Component>();
  }

  TempFolder assets;
  TempFolder data;
  LoggedLines log;
  // Declared after the folders and the log, so it is destroyed before them and can still use them
  // while shutting down.
  std::optional<TestEngine> game;
  Tracked owner;
  std::vector<std::string> calls;
};

}  // namespace Lumenfall
