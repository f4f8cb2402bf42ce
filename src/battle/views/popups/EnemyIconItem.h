#pragma once

#include "battle/views/popups/BattlePopupData.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class DRStage;
class Image;

// An enemy's face, which opens the enemy's popup when tapped.
class EnemyIconItem : public Behaviour {
 public:
  // Replaces the children of `holder` with copies of `original`: the stage's monsters, a little smaller, then its boss.
  static void ListEnemies(const EnemyIconItem& original, Node& holder, const DRStage& stage, int areaId, bool isTower);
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
