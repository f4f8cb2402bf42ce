#pragma once

#include "battle/views/popups/BattlePopupData.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class EnemyIconItem;
class Image;
class Text;

// One chapter of the chapter picker.
class AreaItem : public Behaviour {
 public:
  void Bind(Fields& field) override;

  // `index` counts the chapters from 0.
  void DRStageInfo(int index, const ChapterModel& asker);
  void ChooesArea();

 private:
  Handle<Text> levelName;
  Handle<Text> numText;
  Handle<Text> levelLength;
  Handle<Text> levelDes;
  Handle<Node> enemyList;
  Handle<EnemyIconItem> enemyIconItem;
  Handle<Image> m_scenery;
  int Index = 0;
  ChapterModel chapterModel;
};

}  // namespace Lumenfall
