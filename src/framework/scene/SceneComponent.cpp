/*
 * Keeps a scene's name in m_loading from the request until its template arrives, and then in
 * m_loaded with a handle to the instantiated node. Both resource callbacks act only if the name is
 * still in m_loading, so UnloadScene calls off a load just by erasing it there.
 */
#include "framework/scene/SceneComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "framework/resource/ResourceComponent.h"

namespace Lumenfall {

void SceneComponent::LoadScene(const std::string& sceneAssetName, int priority) {
  if (SceneIsLoaded(sceneAssetName) || SceneIsLoading(sceneAssetName)) {
    return Log::Error("Scene '{}' is loaded or loading already.", sceneAssetName);
  }
  // This must come before the request, because the callbacks take a missing name for a load that
  // was called off.
  m_loading.insert(sceneAssetName);
  // The name is captured by value, since the caller's string may be gone when the template
  // arrives.
  const auto loaded = [this, sceneAssetName](const TemplateRef& scene) {
    // Dropped while it was on its way.
    if (!m_loading.erase(sceneAssetName)) return;
    m_loaded.emplace(sceneAssetName, &scene->Instantiate(SceneRoot()));
  };
  const auto failed = [this, sceneAssetName](const std::string& errorMessage) {
    // A load that was dropped fails without a message.
    if (m_loading.erase(sceneAssetName)) Log::Error("Can not load scene '{}': {}", sceneAssetName, errorMessage);
  };
  Require<ResourceComponent>().LoadTemplate(this, sceneAssetName, priority, loaded, failed);
}

void SceneComponent::UnloadScene(std::string_view sceneAssetName) {
  if (m_loading.erase(std::string(sceneAssetName))) return;
  const auto scene = m_loaded.find(sceneAssetName);
  if (scene == m_loaded.end()) return Log::Error("Scene '{}' was not loaded here.", sceneAssetName);
  // It may have been taken away by other means.
  if (scene->second) scene->second->Destroy();
  m_loaded.erase(scene);
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
  std::vector<std::string> names;
  for (const auto& [name, scene] : m_loaded) names.push_back(name);
  return names;
}

std::vector<std::string> SceneComponent::GetLoadingSceneAssetNames() const {
  return {m_loading.begin(), m_loading.end()};
}

}  // namespace Lumenfall
