/*
 * Thin access to the settings store and the event component: Get, Has and Set forward their key
 * unchanged, and CompleteStep fires the message that the open guide popup subscribes to.
 */
#include "ui/guide/GuideStage.h"

#include "framework/event/EventComponent.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/MainViewMessages.h"

namespace Lumenfall::GuideStage {

int Get(std::string_view key) { return GameEntry::Setting->GetInt(key); }

bool Has(std::string_view key) { return GameEntry::Setting->HasSetting(key); }

void Set(std::string_view key, int value) { GameEntry::Setting->SetInt(key, value); }

void CompleteStep(const void* sender) {
  GameEntry::Event->FireNow(sender, RequestCloseTutorialUIFromEventArgs::Create(sender));
}

}  // namespace Lumenfall::GuideStage
