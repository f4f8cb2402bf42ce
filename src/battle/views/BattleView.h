#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class BattleScene;

// The battle page. It opens the second and third adventure slot as the chapters fall.
class BattleView : public Behaviour {
 public:
  void Bind(Fields& field) override;
  void Start() override;

 private:
  void OpenSlots(int chapter);

  std::vector<Handle<BattleScene>> battleScenes;
};

}  // namespace Lumenfall
