#pragma once

#include "engine/core/Handle.h"

// What the battle page's popups are opened with. "BattleTimeSpeedUpUIForm" takes the slot's index as an int;
// "BattleRefreshTowerUIForm" and "BattleEffectAddUIForm" take nothing.
namespace Lumenfall {

class BattleScene;

// For "AreaSelectUIForm".
struct ChapterModel {
  int Index = 0;  // Of the slot.
  int chapterId = 0;
  Handle<BattleScene> battleScene;
};

struct EnemyInfoUIFormData {
  int enemyId = 0;
  int areaId = 0;  // The chapter, or the tower's layer.
  int level = 0;   // The step; 0 in a list of enemies.
  bool isTower = false;
};

struct SelectHeroUIFormData {
  int BattleSceneId = 0;
};

}  // namespace Lumenfall
