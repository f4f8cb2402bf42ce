#pragma once

#include "framework/procedure/ProcedureComponent.h"

namespace Lumenfall {

// Opens the main view, and stays for the rest of the run.
class ProcedureMain : public ProcedureBase {
 public:
  static constexpr char kMainViewAsset[] = "Main/MainView";

  void OnEnter() override;
};

}  // namespace Lumenfall
