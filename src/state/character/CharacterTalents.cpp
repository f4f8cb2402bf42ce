// The part of CharacterComponent that spends talent points.

#include "state/Common.h"
#include "state/character/CharacterComponent.h"

namespace Lumenfall {
namespace {

// The numbers are sent as the GiftUp value of the event, so changing them changes the meaning of
// the statistics.
enum class Spending { Tree = 1, Skill = 2 };

void Report(Spending spending, const CharacterData& hero) {
  StatUtil::onEvent("Gift",
                    StatUtil::WithProgress({{"GiftUp", static_cast<int>(spending)}, {"CharacterLevel", hero.level}}));
}

// Also refuses a negative balance, which GetCharacterSurplusTalentPoint can return when more is
// spent than the level grants.
bool HasPointOrToast(int points) {
  if (points <= 0) UIExtension::ShowToast("NotTalentPointCountTip");
  return points > 0;
}

}  // namespace

// The balance is not stored but worked out: one point for each level after the first, less the
// tree points and the ranks of all talents. At level 10 with 4 tree points and talents of rank 2
// and 1, 9 - 4 - 3 leaves 2.
int CharacterComponent::GetCharacterSurplusTalentPoint(int characterId) const {
  const CharacterData* hero = Get(characterId);
  if (!hero) return 0;
  int64_t points = int64_t{hero->level} - 1 - hero->talentData.TalenTreeUsedPointCount;
  for (const auto& [talent, rank] : hero->talentData.TalendSkill) points -= rank;
  return Saturate(points);
}

// A talent without an entry and a hero who is not hired both count as rank 0.
int CharacterComponent::GetSkillRankFromSkillArray(int characterId, int skillId) const {
  const CharacterData* hero = Get(characterId);
  const int* rank = hero ? hero->talentData.TalendSkill.Find(skillId) : nullptr;
  return rank ? *rank : 0;
}

AttributesData CharacterComponent::GetTalentAttriburesData(int characterId) const {
  const CharacterData* hero = Get(characterId);
  // The row is picked by the number of points put into the tree; the ranks of single talents play
  // no part here.
  const DRGift* row =
      hero ? Tables().GetGiftDataRowByTalentRank(characterId, hero->talentData.TalenTreeUsedPointCount) : nullptr;
  return row ? CacheDataTableComponent::GetTalentAttributes(row->Attributes) : AttributesData();
}

void CharacterComponent::AddTalentTreePoint(int characterCfgId) {
  // A hero who is not hired has 0 points and is turned away here, which is why the next line can
  // use the result of Get without a check.
  if (!HasPointOrToast(GetCharacterSurplusTalentPoint(characterCfgId))) return;
  CharacterData& hero = *Get(characterCfgId);
  if (hero.talentData.TalenTreeUsedPointCount >= Tables().GetTalentTreeMaxRank(hero.Id)) return;

  // Raising the count is the whole payment, since the balance is derived from it. The save comes
  // before the events, so listeners find the new state already stored.
  ++hero.talentData.TalenTreeUsedPointCount;
  SaveData(hero.Id);
  Events().Fire(this, UpdateCharacterDataEventArgs{});
  Announce<RequestCheckRedPointTipEventArgs>(this);
  Announce<UpdateCharacterDataEventArgs>(this);
  Report(Spending::Tree, hero);
}

bool CharacterComponent::UpgradeTalentSkillRank(int characterId, int skillId, int& newSkillId) {
  // Stays -1 on every path that returns false.
  newSkillId = -1;
  CharacterData* hero = Get(characterId);
  // For a hero who is not hired the first test ends the condition, so no toast is shown.
  if (!hero || !HasPointOrToast(GetCharacterSurplusTalentPoint(characterId))) return false;

  CharacterTalentData& talents = hero->talentData;
  // A talent with no entry yet has no rank to compare and passes on to the tier check.
  if (const int* rank = talents.TalendSkill.Find(skillId); rank && *rank >= Tables().GetSkillMaxRank(skillId)) {
    Log::Error("已达最大技能等级");
    UIExtension::ShowToast("MaxSkillLevel");
    return false;
  }
  // The empty places of a tier hold 0 or less.
  const DRGift* tier = skillId > 0 ? Tables().GetGiftDataRowByGiftSkillId(characterId, skillId) : nullptr;
  // The tier opens by tree points: with a Level of 5 the hero needs at least 5 points in the tree,
  // whatever his own level is.
  if (!tier || talents.TalenTreeUsedPointCount < tier->Level) return false;

  // Adds the entry at the first upgrade. The rank itself is the spent point, so there is no
  // balance to reduce.
  ++talents.TalendSkill[skillId];
  newSkillId = skillId;
  SaveData(characterId);
  Report(Spending::Skill, *hero);
  return true;
}

// The success event goes out only after an upgrade that took place; UpgradeTalentSkillRank itself
// sends no such event to callers who use it directly.
void CharacterComponent::OnRequestUpgradeTalentSkillRank(int characterId, int skillId) {
  int newSkillId = 0;
  if (!UpgradeTalentSkillRank(characterId, skillId, newSkillId)) return;
  Events().FireNow(this, UpgradeTalentSkillSuccessEventArgs::Create(this, skillId, newSkillId, characterId));
  Announce<RequestCheckRedPointTipEventArgs>(this);
  Announce<UpdateCharacterDataEventArgs>(this);
}

void CharacterComponent::ResetTalents(int characterId) {
  CharacterData* hero = Get(characterId);
  if (!hero) return;
  // Ranks go to 0 but the entries stay, so the map keeps its order. With the tree count also at 0,
  // a level 10 hero has all 9 points again, and the tiers must be opened anew.
  for (auto& [talent, rank] : hero->talentData.TalendSkill) rank = 0;
  hero->talentData.TalenTreeUsedPointCount = 0;
  SaveData(characterId);
  Events().FireNow(this, ResetCharacterTalentDataSuccessEventArgs::Create(this, characterId));
  Announce<UpdateCharacterDataEventArgs>(this);
}

}  // namespace Lumenfall
