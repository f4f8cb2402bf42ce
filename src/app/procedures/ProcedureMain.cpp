/*
 * Opens the main view on entry, then reports the first arrival here, once.
 */
#include "app/procedures/ProcedureMain.h"

#include <string>

#include "engine/core/Log.h"
#include "framework/save/SettingComponent.h"
#include "shell/GameEntry.h"
#include "shell/analytics/AppUtil.h"
#include "shell/analytics/StatUtil.h"
#include "shell/ui/UIExtension.h"

namespace Lumenfall {

void ProcedureMain::OnEnter() {
  Log::Info("进入主流程,执行打开主界面");
  UIExtension::OpenUI(kMainViewAsset, UIExtension::kDefaultGroup, false, false, static_cast<const void*>(this));
  KeyValueStore& prefs = GameEntry::Setting->Prefs();
  // The flag is stored before the event is sent, so later entries skip the report.
  // ProcedurePreload keeps a separate flag, FirstStart_0, for the earlier step.
  if (prefs.GetInt("FirstStart_1") == 0) {
    prefs.SetInt("FirstStart_1", 1);
    StatUtil::onEvent("FirstStart", {{"Enter", "1"}, {"FirstStart", std::to_string(AppUtil::GetLaunchTimes())}});
    Log::Info("首次进入游戏打点_1");
  }
}

}  // namespace Lumenfall
