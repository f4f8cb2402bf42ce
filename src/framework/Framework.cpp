/*
 * Builds the node that holds the framework's components, with the UI component on a child of its
 * own. Components that take options are added one by one, the others in lists.
 */
#include "framework/Framework.h"

#include "engine/Engine.h"
#include "engine/scene/Node.h"
#include "framework/UnusedComponents.h"
#include "framework/data/DataTableComponent.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/LocalizationComponent.h"
#include "framework/pool/ObjectPoolComponent.h"
#include "framework/procedure/ProcedureComponent.h"
#include "framework/resource/ResourceComponent.h"
#include "framework/save/SettingComponent.h"
#include "framework/scene/EntityComponent.h"
#include "framework/scene/SceneComponent.h"
#include "framework/sound/SoundComponent.h"
#include "framework/ui/UIComponent.h"

namespace Lumenfall {
namespace {

// The fold runs from left to right, so components are added in the order they are listed. It
// passes no constructor arguments.
template <class... Components>
void AddEach(Node& node) {
  (node.Add<Components>(), ...);
}

}  // namespace

Node& CreateFramework(Node& parent, const FrameworkOptions& options) {
  Node& node = parent.AddChild("Framework");
  // In this order a frame's end delivers its messages and then commits what they changed.
  node.Add<EventComponent>();
  node.Add<SettingComponent>(options.dataFolder);

  node.Add<LocalizationComponent>(options.language ? *options.language : SystemLanguage());
  auto& sound = node.Add<SoundComponent>(Engine::Current().GetPlatform().audio);
  // Groups are added in the order of the options, by default Music, Sound and UISound.
  for (const std::string& group : options.soundGroups) sound.AddSoundGroup(group);

  AddEach<ResourceComponent, DataTableComponent, ProcedureComponent, ObjectPoolComponent>(node);
  // Apart from EntityComponent and SceneComponent these are empty classes, added so that a search
  // by type finds them.
  AddEach<BaseComponent, ConfigComponent, DataNodeComponent, DebuggerComponent, DownloadComponent, EntityComponent,
          FsmComponent, NetworkComponent, SceneComponent, WebRequestComponent>(node);
  node.AddChild("UI").Add<UIComponent>();
  return node;
}

}  // namespace Lumenfall
