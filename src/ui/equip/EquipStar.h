#pragma once

#include <vector>

#include "engine/scene/Fields.h"

namespace Lumenfall {

// A row of star places, the first of which are filled. The shared piece <Stars> makes one.
class EquipStar : public Behaviour {
 public:
  void Bind(Fields& field) override;
  // Every place and star starts hidden.
  void OnCreated() override;

  void SetMaxStar(int count);
  void SetCurStar(int count);

 private:
  std::vector<Handle<Node>> star_bgs;
  std::vector<Handle<Node>> stars;
};

}  // namespace Lumenfall
