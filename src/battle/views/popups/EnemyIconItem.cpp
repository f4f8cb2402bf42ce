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

void EnemyIconItem::ListEnemies(const EnemyIconItem& original, Node& holder, const DRStage& stage, int areaId,
                                bool isTower) {
  for (Node* child : holder.Children()) {
    if (child != &original.GetNode()) child->Destroy();
  }
  const auto add = [&](int enemyId) -> EnemyIconItem& {
    EnemyIconItem& item = CloneShown(original, holder);
    item.SetEnemyIcon(enemyId, areaId, 0, isTower);
    return item;
  };
  for (const int monster : stage.Monster) add(monster).GetNode().SetScale(kMonsterScale);
  add(stage.Boss).frame->SetSprite(original.m_bossFrame);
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
  icon->SetSprite(row ? GameEntry::Icon->GetSprite("monster", row->ResUrl) : nullptr);
}

}  // namespace Lumenfall
