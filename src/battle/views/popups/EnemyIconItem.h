#pragma once

#include <functional>

#include "battle/views/popups/BattlePopupData.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class DRStage;
class Image;

// An enemy's face, which opens the enemy's popup when tapped.
class EnemyIconItem : public Behaviour {
 public:
  // Lists the stage's enemies: its monsters, a little smaller, then its boss in the boss's frame. `add` puts a new
  // face at the end of the list and gives it.
  static void ListEnemies(const DRStage& stage, int areaId, bool isTower, const std::function<EnemyIconItem&()>& add);
  // Does nothing while the guide is still leading the player to the first fight's end.
  static void OpenPopupFor(const EnemyInfoUIFormData& enemy);

  void Bind(Fields& field) override;

  void SetEnemyIcon(int enemyId, int areaId, int level, bool isTower);
  void OpenEnemyInfo() { OpenPopupFor(m_enemy); }

 private:
  Handle<Image> icon;
  Handle<Image> frame;
  SpriteRef m_bossFrame;
  EnemyInfoUIFormData m_enemy;
};

}  // namespace Lumenfall
