/*
 * Fills an AttackModel with the numbers, skills and buffs of a hero or an enemy. A hero grows from
 * its level row through equipment, talents, training and tower rewards; an enemy is its own row
 * multiplied by a level or tower row. Both paths empty the model first and take the maxima once
 * health and mana are complete. The origin is marked at different points: for an enemy before its
 * buffs are added, for a hero after InitHero has added them.
 */
#include "battle/rules/BattleManager.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleRecords.h"
#include "battle/rules/AttackModel.h"
#include "battle/rules/TableCells.h"
#include "data/CacheDataTableComponent.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/train/TrainComponent.h"

namespace Lumenfall {
namespace {

// The value of DRGiftSkill::Type for a talent that is cast; every other talent is a buff.
constexpr int kActiveTalent = 1;

void Empty(AttackModel& model) {
  model.SkillControl.RemoveAllSkills();
  model.BuffControl.RemoveAllBuff();
  model.ClearOrigin();
  // Assigns only the attribute part, so view and shield stay. It comes last, so that nothing
  // written while buffs are removed survives.
  static_cast<FighterAttributes&>(model) = {};
}

void MarkMaxima(AttackModel& model) {
  model.MaxHp = model.Hp;
  model.MaxMp = model.Mp;
}

// An unknown name reads as 0 and is ignored when set, so it changes nothing.
void Grow(AttackModel& model, std::string_view name, float amount) {
  model.SetProperty(name, model.GetProperty(name) + amount);
}

void Grow(AttackModel& model, const AttributesData& totals) {
  for (const auto& [name, amount] : totals.DataDict) Grow(model, name, static_cast<float>(amount));
}

// Attributes without a line here, such as the resistances and KillHp, keep the 0 from Empty until
// a later step adds to them.
void CopyLevelRow(AttackModel& model, const DRCharacterLevel& row) {
  model.Hp = static_cast<float>(row.Hp);
  model.HpRecover = static_cast<float>(row.HpRecover);
  model.Mp = static_cast<float>(row.Mp);
  model.MpRecover = static_cast<float>(row.MpRecover);
  model.Physics = static_cast<float>(row.Physics);
  model.Fire = static_cast<float>(row.Fire);
  model.Ice = static_cast<float>(row.Ice);
  model.Poison = static_cast<float>(row.Poison);
  model.AtkSpeed = row.AtkSpeed;
  model.Def = row.Def;
  model.Puncture = row.Puncture;
  model.CritRate = row.CritRate;
  model.DodgeRate = row.DodgeRate;
  model.HitRate = row.HitRate;
  model.ToughnessRate = row.ToughnessRate;
  model.CritDamage = row.CritDamage;
  model.MpRatio = row.MpRatio;
}

void AddSuitBuffs(AttackModel& model, int suitId, int piecesWorn) {
  const auto* suit = BattleRow<DRSuit>(suitId);
  if (!suit) return;
  // SuitEffect holds pairs of pieces needed and buff id. With 2, 501, 4, 502, three pieces worn
  // add 501 and four add both. A last entry without a partner is ignored.
  for (size_t i = 0; i + 1 < suit->SuitEffect.size(); i += 2) {
    if (piecesWorn >= suit->SuitEffect[i]) model.BuffControl.AddBuff(suit->SuitEffect[i + 1]);
  }
}

void WearEverything(AttackModel& model, const CharacterData& hero, bool addSkill) {
  OrderedMap<int, int> piecesOfSuit;
  for (const CharacterEquipData& slot : hero.equipList) {
    const EquipRef piece = slot.EquipId > 0 ? GameEntry::Equip->GetEquip(slot.EquipId) : nullptr;
    if (!piece) continue;
    BattleManager::WearEquip(model, *piece, addSkill);
    const auto* row = BattleRow<DREquipment>(piece->CfgId);
    if (row && row->Suit > 0) ++piecesOfSuit[row->Suit];
  }
  // Suits give nothing but buffs, so a model built without skills skips them. They wait for the
  // end of the loop because the count must be complete.
  if (!addSkill) return;
  for (const auto& [suitId, count] : piecesOfSuit) AddSuitBuffs(model, suitId, count);
}

void AddTalents(AttackModel& model, const CharacterData& hero) {
  for (const auto& [talentId, rank] : hero.talentData.TalendSkill) {
    // A talent at rank 0 or without a row for its rank adds nothing.
    const DRGiftSkill* talent = rank > 0 ? GameEntry::MyCDT->GetGiftSkillDataRow(talentId, rank) : nullptr;
    if (!talent) continue;
    talent->Type == kActiveTalent ? model.SkillControl.AddSkill(talent->Param)
                                  : model.BuffControl.AddBuff(talent->Param);
  }
}

void AddTowerRewards(AttackModel& model) {
  const auto tower = BattleTowerData::Load();
  const auto* layer = tower ? BattleRow<DRTower>(tower->TowerLayer) : nullptr;
  if (!layer) return;
  // Only the row of the current layer counts; rewards of lower layers are not gathered here.
  for (const int id : layer->RewardBuff) model.BuffControl.AddBuff(id);
}

// `Scale` is the row that makes an enemy stronger: a level or a tower layer.
template <class Scale>
void BuildEnemy(AttackModel& model, int enemyId, int scaleId) {
  const auto* enemy = BattleRow<DREnmey>(enemyId);
  const auto* scale = BattleRow<Scale>(scaleId);
  // Checked before Empty, so a missing row leaves the model as it was.
  if (!enemy || !scale) return Log::Error("The tables have no enemy {} of level or layer {}.", enemyId, scaleId);

  Empty(model);
  // Empty left 0 here, which would make every skill free. It has to be set before AddSkill, which
  // applies it to the mana cost.
  model.MpRatio = 1;
  ForEachPair(enemy->Attributes, [&](auto name, float value) { model.SetProperty(name, value); });
  // A secondary value of 0.1 at rate 1.5 is stored as 0.15.
  ForEachPair(enemy->SecondaryAttributes,
              [&](auto name, float value) { model.SetProperty(name, value * scale->SecondaryAttributeRate); });
  // Multiplies what the two steps above have set, so it must follow them: 50 Physics with factor
  // 1.2 becomes 60. A factor for an attribute the enemy lacks leaves 0.
  ForEachPair(scale->Attributes,
              [&](auto name, float factor) { model.SetProperty(name, model.GetProperty(name) * factor); });
  // Follows the scaling, so that every later refresh starts from the scaled numbers.
  model.MarkOriginProperties();

  model.SkillControl.AddSkill(enemy->SkillLevelId);
  model.BuffControl.AddBuff(enemy->AbilityId);
  model.SkillControl.RefreshSkillsByBuffs();
  MarkMaxima(model);
}

}  // namespace

const BattleManager& BattleManager::Instance() {
  static Handle<BattleManager> instance;
  // The constructor reads DRClientConfig, so the tables must be loaded before the first call.
  if (!instance) instance = &SceneRoot().AddChild("BattleManager").Add<BattleManager>();
  return *instance;
}

BattleManager::BattleManager()
    : SecondaryAttributeLimit(
          GameEntry::DataTable->GetDataTable<DRClientConfig>()->GetAllDataRows().at(0).SecondaryAttributeLimit) {}

void BattleManager::BuildHero(AttackModel& model, int characterId) {
  InitHero(model, characterId, true);
  // The buffs from InitHero had no origin to work on. Marking it now lets the two refreshes below
  // apply them; without it both would return at once.
  model.MarkOriginProperties();
  model.RefreshAllProperties();
  model.RefreshAllPropertyByBuff();
  // Empty does not touch the shield, so one from an earlier fight would remain.
  model.ResetShield();
}

void BattleManager::InitHero(AttackModel& model, int characterId, bool addSkill) {
  // Hero and level row are both looked up before Empty, so a failed lookup leaves the model
  // unchanged.
  const CharacterData* hero = GameEntry::Character->Get(characterId);
  if (!hero) return;
  const DRCharacterLevel* level = GameEntry::MyCDT->GetCharacterLevelDataRow(characterId, hero->level);
  if (!level) return;

  Empty(model);
  CopyLevelRow(model, *level);
  WearEverything(model, *hero, addSkill);
  if (hero->talentData.TalenTreeUsedPointCount > 0) {
    Grow(model, GameEntry::Character->GetTalentAttriburesData(characterId));
  }
  if (addSkill) AddTalents(model, *hero);
  Grow(model, GameEntry::MyTrain->GetCharacterAttributesData(characterId));
  AddTowerRewards(model);
  // Waits until equipment, talents and tower have added their skills and buffs.
  if (addSkill) model.SkillControl.RefreshSkillsByBuffs();
  MarkMaxima(model);
}

void BattleManager::WearEquip(AttackModel& model, const EquipModel& piece, bool addSkill) {
  // Without stars the power is 1, and the properties count as they stand.
  const float stars = std::pow(EquipmentComponent::STAR_RATIO, static_cast<float>(piece.CurStar));
  Grow(model, piece.MainProperty.Type, stars * piece.MainProperty.Property);
  for (const EquipProperty& property : piece.RandomProperty) Grow(model, property.Type, stars * property.Property);

  const auto* row = BattleRow<DREquipment>(piece.CfgId);
  if (!row) return;
  if (const auto* level = BattleRow<DRMainAttribute>(piece.Level)) {
    // Whole percents, halves going to the even neighbour.
    ForEachPair(row->Attributes, [&](auto name, float rate) {
      // Rate 0.05 at level rate 1.5 gives 7.5, which rounds to 8 and adds 0.08.
      Grow(model, name, std::nearbyint(rate * 100 * level->SecondaryAttributeRate) / 100);
    });
  }
  // The number in the Skill column is added as a buff, not through SkillControl.
  if (addSkill && row->Skill > 0) model.BuffControl.AddBuff(row->Skill);
}

// Level and tower rows both offer Attributes and SecondaryAttributeRate, so one template serves
// this and InitTowerEnemy.
void BattleManager::InitEnemy(AttackModel& model, int enemyId, int level) {
  BuildEnemy<DREnmeyLevel>(model, enemyId, level);
}

void BattleManager::InitTowerEnemy(AttackModel& model, int enemyId, int towerLayer) {
  BuildEnemy<DRTower>(model, enemyId, towerLayer);
}

}  // namespace Lumenfall
