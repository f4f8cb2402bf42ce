/*
 * Fills one entry of the chapter list from its stage row and passes the player's choice on to the
 * battle scene that asked. DRStageInfo must run before ChooesArea, which uses the index and the
 * asker stored there.
 */
#include "battle/views/popups/AreaItem.h"

#include "battle/rules/TableCells.h"
#include "battle/views/popups/EnemyIconItem.h"
#include "battle/views/slot/BattleScene.h"
#include "data/rows/StageRows.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/event/EventComponent.h"
#include "shell/messages/BattleMessages.h"
#include "shell/ui/UIExtension.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(AreaItem);

void AreaItem::Bind(Fields& field) {
  field("levelName", levelName);
  field("numText", numText);
  field("levelLength", levelLength);
  field("levelDes", levelDes);
  field("enemyList", enemyList);
  field("enemyIconItem", enemyIconItem);
  field("m_scenery", m_scenery);
  field.Action("ChooesArea", this, &AreaItem::ChooesArea);
}

void AreaItem::DRStageInfo(int index, const ChapterModel& asker) {
  Index = index;
  chapterModel = asker;
  // Rows count from 1, so index 0 reads row 1. The row is used without a null test: the index must
  // belong to an existing stage.
  const DRStage& stage = *BattleRow<DRStage>(index + 1);
  levelName->SetText(fmt::format("{}(lv.{}~lv.{})", Translate(stage.Name), stage.MinLevel, stage.MaxLevel));
  numText->SetNumber(stage.Id());
  levelLength->SetText(Translate("UI/ExploreLength", stage.Mength));
  levelDes->SetText(Translate(stage.Describe));
  for (Node* child : enemyList->Children()) {
    // The pattern lies in the same list and must survive, as the new faces are cloned from it.
    if (child != &enemyIconItem->GetNode()) child->Destroy();
  }
  EnemyIconItem::ListEnemies(stage, stage.Id(), false,
                             [this]() -> EnemyIconItem& { return CloneShown(*enemyIconItem, *enemyList); });
  UIExtension::LoadSprite(this, "guanka", stage.MapUrl,
                          [this](const SpriteRef& scene) { m_scenery->SetSprite(scene); });
}

void AreaItem::ChooesArea() {
  if (chapterModel.battleScene->IsAuto()) return;
  chapterModel.battleScene->StageInfo(Index + 1);
  // This closes the picker, which destroys its items, this one included, so nothing may follow it.
  GameEntry::Event->FireNow(this, RequestCloseAreaUIFormEventArgs::Create(this));
}

}  // namespace Lumenfall
