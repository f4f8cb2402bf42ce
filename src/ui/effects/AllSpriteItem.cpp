#include "engine/scene/Fields.h"

namespace Lumenfall {

// Lists of sprites that the template "AllSpriteItem" can carry. Nothing fills or reads them.
class AllSpriteItem : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("AllEquipIcon", AllEquipIcon);
    field("AllSkillIcon", AllSkillIcon);
    field("AllFreeBoxIcon", AllFreeBoxIcon);
    field("AllGoldBoxIcon", AllGoldBoxIcon);
    field("AllDiamondBoxIcon", AllDiamondBoxIcon);
  }

  std::vector<SpriteRef> AllEquipIcon;
  std::vector<SpriteRef> AllSkillIcon;
  std::vector<SpriteRef> AllFreeBoxIcon;
  std::vector<SpriteRef> AllGoldBoxIcon;
  std::vector<SpriteRef> AllDiamondBoxIcon;
};

LUMENFALL_BEHAVIOUR(AllSpriteItem);

}  // namespace Lumenfall
