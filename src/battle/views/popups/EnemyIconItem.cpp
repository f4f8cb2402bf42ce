/*
 * Shows an enemy's face and remembers which enemy, area and level it stands for, so that a tap can
 * open the popup with them. ListEnemies fills a whole list, leaving it to the caller's function to
 * create each item.
 */
#include "battle/views/popups/EnemyIconItem.h"

#include "battle/rules/TableCells.h"
#include "data/rows/StageRows.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "shell/assets/IconComponent.h"
#include "shell/ui/UIExtension.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

constexpr float kMonsterScale = 0.8f;

}  // namespace

LUMENFALL_BEHAVIOUR(EnemyIconItem);

void EnemyIconItem::ListEnemies(const DRStage& stage, int areaId, bool isTower,
                                const std::function<EnemyIconItem&()>& add) {
  const auto face = [&](int enemyId) -> EnemyIconItem& {
    EnemyIconItem& item = add();
    // Level 0 is no step of the path, so the popup falls back to the stage's lowest level.
    item.SetEnemyIcon(enemyId, areaId, 0, isTower);
    return item;
  };
  for (const int monster : stage.Monster) face(monster).GetNode().SetScale(kMonsterScale);
  EnemyIconItem& boss = face(stage.Boss);
  boss.frame->SetSprite(boss.m_bossFrame);
}

void EnemyIconItem::OpenPopupFor(const EnemyInfoUIFormData& enemy) {
  if (GuideStage::AllowsSideTrips()) UIExtension::OpenPopup("EnemyInfoUIForm", enemy);
}

void EnemyIconItem::Bind(Fields& field) {
  field("icon", icon);
  field("frame", frame);
  field("bossFrame", m_bossFrame);
  field.Action("OpenEnemyInfo", this, &EnemyIconItem::OpenEnemyInfo);
}

void EnemyIconItem::SetEnemyIcon(int enemyId, int areaId, int level, bool isTower) {
  m_enemy = {enemyId, areaId, level, isTower};
  const auto* row = BattleRow<DREnmey>(enemyId);
  // An unknown enemy gets no picture but is still remembered; the popup closes itself for such an
  // id.
  icon->SetSprite(row ? GameEntry::Icon->GetSprite("monster", row->ResUrl) : nullptr);
}

}  // namespace Lumenfall
