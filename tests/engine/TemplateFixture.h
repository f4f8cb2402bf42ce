/*
 * Lets a test write a template as XML text and get back the nodes built from it in a running
 * engine. The constructor links the shipped assets into a temporary folder, and Build adds the
 * test's templates there.
 */
#pragma once

#include <gmock/gmock.h>

#include <filesystem>

#include "engine/templates/AssetLibrary.h"
#include "playtest/Driver.h"
#include "support/TestEngine.h"

namespace Lumenfall {

// The shipped fonts, pictures, styles and shared pieces, beside which a test writes templates of its own.
struct TemplateFixture : ::testing::Test {
  TemplateFixture() {
    const AssetFolders folders;
    for (const std::string& shipped : {folders.fonts, folders.atlases, folders.textures, folders.templates + "Shared/",
                                       folders.templates + "Styles.prefab"}) {
      // With a slash at the end, parent_path would give the folder itself, which would then be
      // created where the link has to go.
      const std::string path = shipped.ends_with('/') ? shipped.substr(0, shipped.size() - 1) : shipped;
      const std::filesystem::path link = assets.Path() + "/" + path;
      create_directories(link.parent_path());
      create_symlink(LUMENFALL_ASSET_DIR "/" + path, link);
    }
  }

  Node& Build(const std::string& xml) {
    // The number starts at 1 in each test, and tests may refer to a template by it.
    const std::string name = "Test" + std::to_string(++count);
    assets.Write(AssetFolders{}.templates + name + ".prefab", xml);
    return world.engine.Assets().TemplateNamed(name)->Instantiate(SceneRoot());
  }

  // The order matters: world needs the path of assets, and player needs the clock of world.
  TempFolder assets;
  TestEngine world{assets.Path()};
  Driver player{world.clock};
  int count = 0;
};

}  // namespace Lumenfall
