/*
 * Start subscribes this component to the three start-up messages and the focus message; empty
 * lambdas answer two, while the other two call InitData and SaveData, whose bodies are empty.
 */
#include "ui/guide/GuideComponent.h"

#include "framework/event/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/StartupMessages.h"

namespace Lumenfall {

void GuideComponent::Start() {
  EventComponent& events = *GameEntry::Event;
  events.Subscribe<ReadyInitiaGameDataEventArgs>(this, [] {});
  events.Subscribe<StartInitGameDataEventArgs>(this, [this] { InitData(); });
  events.Subscribe<InitiaGameDataFinishedEventArgs>(this, [] {});
  events.Subscribe<OnApplicationFocusEventArgs>(this, [this] { SaveData(); });
}

}  // namespace Lumenfall
