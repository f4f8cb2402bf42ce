#pragma once

#include "framework/procedure/ProcedureComponent.h"

namespace Lumenfall {

// Waits for the resource manager to be ready. It shows nothing.
class ProcedureSplash : public ProcedureBase {
 public:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds) override;

 private:
  bool isInited = false;
};

}  // namespace Lumenfall
