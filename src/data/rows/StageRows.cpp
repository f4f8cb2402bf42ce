/*
 * Binds the columns of the enemy, stage, event and tower records to their fields. Each override
 * gives the visitor the column's name and the address of its member, and the visitor does the
 * rest. Name and member are written separately and the compiler checks only the member, so a
 * renamed field leaves its column name as it was.
 */
#include "data/rows/StageRows.h"

namespace Lumenfall {

void DREnmey::Columns(const ColumnVisitor& column) {
  column("Name", &Name);
  column("Type", &Type);
  column("Team", &Team);
  column("ResUrl", &ResUrl);
  column("AvatarUrl", &AvatarUrl);
  column("AnchorPos", &AnchorPos);
  column("AvatarScale", &AvatarScale);
  column("AttackId", &AttackId);
  column("SkillLevelId", &SkillLevelId);
  column("AbilityId", &AbilityId);
  column("Attributes", &Attributes);
  // Enemies have SecondaryAttributes, while enemy levels and towers have SecondaryAttributeRate;
  // these are separate columns.
  column("SecondaryAttributes", &SecondaryAttributes);
}

void DREnmeyLevel::Columns(const ColumnVisitor& column) {
  column("Exp1", &Exp1);
  column("Exp2", &Exp2);
  column("Gold", &Gold);
  column("Attributes", &Attributes);
  column("SecondaryAttributeRate", &SecondaryAttributeRate);
}

void DRStage::Columns(const ColumnVisitor& column) {
  column("Name", &Name);
  column("ItemColor", &ItemColor);
  column("IconUrl", &IconUrl);
  column("MapUrl", &MapUrl);
  column("MapBlurUrl", &MapBlurUrl);
  column("Mength", &Mength);
  column("MinLevel", &MinLevel);
  column("MaxLevel", &MaxLevel);
  column("RankSequence", &RankSequence);
  column("MonsterNum", &MonsterNum);
  column("Describe", &Describe);
  column("EventRatio", &EventRatio);
  column("Monster", &Monster);
  column("Boss", &Boss);
  // LevelGold, LeaveGoldAdd and Gold are three columns with similar names, each bound to its own
  // member.
  column("LevelGold", &LevelGold);
  column("LeaveGoldAdd", &LeaveGoldAdd);
  column("Gold", &Gold);
  column("Exp", &Exp);
}

void DRStageEvent::Columns(const ColumnVisitor& column) {
  column("Name", &Name);
  column("TypeIconUrl", &TypeIconUrl);
  column("EventNodeUrl", &EventNodeUrl);
  column("SoundKey", &SoundKey);
  column("Type", &Type);
  column("Param", &Param);
  column("ProgressText", &ProgressText);
}

void DRTower::Columns(const ColumnVisitor& column) {
  column("RewardBuff", &RewardBuff);
  column("BuffRewardView", &BuffRewardView);
  column("ReadyUrl", &ReadyUrl);
  // MapUrl, MapBlurUrl, Mength, MonsterNum, Gold and EventRatio also occur in DRStage, but the two
  // classes bind them separately. A change to one list does not reach the other.
  column("MapUrl", &MapUrl);
  column("MapBlurUrl", &MapBlurUrl);
  column("Mength", &Mength);
  column("MonsterNum", &MonsterNum);
  column("Gold", &Gold);
  column("Spar", &Spar);
  column("Attributes", &Attributes);
  column("SecondaryAttributeRate", &SecondaryAttributeRate);
  column("EventRatio", &EventRatio);
}

void DRTowerRankBuff::Columns(const ColumnVisitor& column) {
  column("Type", &Type);
  column("BuffId", &BuffId);
  column("Ps", &Ps);
}

}  // namespace Lumenfall
