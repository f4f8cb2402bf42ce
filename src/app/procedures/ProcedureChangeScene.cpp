/*
 * Silences and empties the stage, unloads the scenes, resets the game speed and then loads the
 * scene named in the procedure data.
 */
#include "app/procedures/ProcedureChangeScene.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "framework/scene/EntityComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/sound/SoundComponent.h"
#include "shell/GameEntry.h"
#include "shell/assets/AssetUtil.h"

namespace Lumenfall {

void ProcedureChangeScene::OnEnter() {
  GameEntry::Sound->StopAllSounds();
  GameEntry::Entity->HideAllLoadedEntities();
  SceneComponent& scenes = *GameEntry::Scene;
  // Scenes still loading are unloaded too, and both lists are fetched before the first unload.
  for (const auto& names : {scenes.GetLoadedSceneAssetNames(), scenes.GetLoadingSceneAssetNames()}) {
    for (const std::string& name : names) scenes.UnloadScene(name);
  }
  Engine::Current().SetGameSpeed(1);

  // By now the stage is already cleared, so a missing or empty name leaves no scene requested.
  const std::string* next = Owner().GetData(kNextSceneId);
  if (!next || next->empty()) {
    return Log::Error("Can not change scene: the procedure data '{}' names no scene.", kNextSceneId);
  }
  scenes.LoadScene(AssetUtil::GetSceneAsset(*next));
}

}  // namespace Lumenfall
