#pragma once

#include "framework/FrameworkComponent.h"

namespace Lumenfall {

// The guides keep their progress in the settings store themselves; this component only takes part in the start-up
// hand-shake, with nothing of its own to read or write.
class GuideComponent : public FrameworkComponent {
 public:
  void Start() override;

  void InitData() {}
  void SaveData() {}
};

}  // namespace Lumenfall
