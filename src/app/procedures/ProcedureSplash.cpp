/*
 * Starts the resource set-up on entry; its callback only sets a flag, and the change to
 * ProcedurePreload is made from OnUpdate.
 */
#include "app/procedures/ProcedureSplash.h"

#include "app/procedures/ProcedurePreload.h"
#include "framework/resource/ResourceComponent.h"
#include "shell/GameEntry.h"

namespace Lumenfall {

void ProcedureSplash::OnEnter() {
  GameEntry::Resource->InitResources(this, [this] { isInited = true; });
}

void ProcedureSplash::OnUpdate(float) {
  if (isInited) ChangeState<ProcedurePreload>();
}

}  // namespace Lumenfall
