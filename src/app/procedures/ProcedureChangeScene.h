#pragma once

#include "framework/procedure/ProcedureComponent.h"

namespace Lumenfall {

// Clears the stage and loads another scene: the one named by the procedure data under kNextSceneId. The game itself
// never changes scene, so nothing enters this one.
class ProcedureChangeScene : public ProcedureBase {
 public:
  static constexpr char kNextSceneId[] = "NextSceneId";

  void OnEnter() override;
};

}  // namespace Lumenfall
