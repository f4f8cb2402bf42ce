#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "framework/FrameworkComponent.h"

namespace Lumenfall {

class Node;

// Adds scenes, read from templates by their asset paths, to the top of the game's tree, and takes away only what it
// added itself.
class SceneComponent : public FrameworkComponent {
 public:
  // The scene comes on a later frame, like any asset. A scene that is loaded or loading already, or whose template
  // fails, is logged as an error and adds nothing.
  void LoadScene(const std::string& sceneAssetName, int priority = 0);
  // Takes a loaded scene away, or drops one that is still loading. Any other name is logged as an error.
  void UnloadScene(std::string_view sceneAssetName);

  bool SceneIsLoaded(std::string_view sceneAssetName) const { return m_loaded.contains(sceneAssetName); }
  bool SceneIsLoading(std::string_view sceneAssetName) const { return m_loading.contains(sceneAssetName); }
  // Both in the order of their names.
  std::vector<std::string> GetLoadedSceneAssetNames() const;
  std::vector<std::string> GetLoadingSceneAssetNames() const;

 private:
  std::map<std::string, Handle<Node>, std::less<>> m_loaded;
  std::set<std::string, std::less<>> m_loading;
};

}  // namespace Lumenfall
