/*
 * Binds the columns of the hero, talent and training records to their fields, as pairs of column
 * name and member address for the visitor. The tables refer to one another by number: level,
 * talent tree and training rows carry the CharacterId of their hero. Level rows and tree rows need
 * Level as well to single out one row.
 */
#include "data/rows/HeroRows.h"

namespace Lumenfall {

void DRCharacter::Columns(const ColumnVisitor& column) {
  column("Name", &Name);
  column("Profession", &Profession);
  column("Icon", &Icon);
  column("Avatar", &Avatar);
  column("AppearFieldId", &AppearFieldId);
  column("Desc", &Desc);
  column("AttributeDesc", &AttributeDesc);
  column("AttackSoundKey", &AttackSoundKey);
}

void DRCharacterLevel::Columns(const ColumnVisitor& column) {
  column("CharacterId", &CharacterId);
  column("Level", &Level);
  column("Hp", &Hp);
  column("Mp", &Mp);
  column("HpRecover", &HpRecover);
  column("MpRecover", &MpRecover);
  column("Physics", &Physics);
  column("Fire", &Fire);
  column("Ice", &Ice);
  column("Poison", &Poison);
  column("AtkSpeed", &AtkSpeed);
  column("MoveSpeed", &MoveSpeed);
  column("Def", &Def);
  column("Puncture", &Puncture);
  column("HitRate", &HitRate);
  column("DodgeRate", &DodgeRate);
  column("CritRate", &CritRate);
  column("CritDamage", &CritDamage);
  column("ToughnessRate", &ToughnessRate);
  column("Haste", &Haste);
  column("Exp", &Exp);
  column("MpRatio", &MpRatio);
}

void DRGift::Columns(const ColumnVisitor& column) {
  column("CharacterId", &CharacterId);
  column("Level", &Level);
  column("LevelPart", &LevelPart);
  // Holds the total for this number of points. Moving from 4 points to 5 replaces the bonus of row
  // 4, and adding both would count it twice.
  column("Attributes", &Attributes);
  // GetSkill_ and GetSkill_At list these four members in this order, so a fifth column must also
  // be added to both of them and to Skill_Count.
  column("Skill_1", &Skill_1);
  column("Skill_2", &Skill_2);
  column("Skill_3", &Skill_3);
  column("Skill_4", &Skill_4);
}

void DRGiftSkill::Columns(const ColumnVisitor& column) {
  column("TalentId", &TalentId);
  column("Level", &Level);
  column("Name", &Name);
  column("UI", &UI);
  column("Type", &Type);
  // The target table depends on Type, so an id must be changed together with it.
  column("Param", &Param);
}

void DRTrain::Columns(const ColumnVisitor& column) {
  column("Attribute", &Attribute);
  column("Profession", &Profession);
  column("SuitId", &SuitId);
  column("LimitLevel", &LimitLevel);
  column("CharacterId", &CharacterId);
}

}  // namespace Lumenfall
