#pragma once

#include <optional>

#include "data/AttributesData.h"
#include "engine/time/Clock.h"
#include "framework/FrameworkComponent.h"
#include "shell/analytics/StatUtil.h"
#include "state/character/CharacterData.h"
#include "state/equipment/EquipModel.h"
#include "state/timer/TimerData.h"

namespace Lumenfall {

// The hired heroes with their levels, power, worn pieces and talents. Calls naming a hero who is not hired do nothing.
class CharacterComponent : public FrameworkComponent, public StatUtil::ProgressSource {
 public:
  void Start() override;

  // Null for a hero not hired; otherwise valid for the rest of the run. Call SaveData after changing it.
  CharacterData* Get(int characterId);
  const CharacterData* Get(int characterId) const;
  // Adds or replaces a loaded hero without hiring or storing it.
  void Set(int characterId, const CharacterData& data) { characterDic[characterId] = data; }
  const std::vector<int>& GetCharacterIdList() const { return characterSystemData.characterList; }
  const std::vector<int>& GetAllCharacterId() const { return GetCharacterIdList(); }
  // 0 while there is no hero.
  int GetCurrentSelectedId() const { return characterSystemData.selectedId; }
  void SetCurrentSelectedId(int id);
  // The hero whose page is shown; null while there is none.
  CharacterData* GetCurrentSelected() { return Get(GetCurrentSelectedId()); }
  const CharacterData* GetCurrentSelected() const { return Get(GetCurrentSelectedId()); }

  int GetCharacterMaxLevel() const;
  // 1, 10, 20 and so on.
  int GetCharacterLevelNormalize() const;
  // The highest chapter that any hero has entered, at least 1.
  int GetMaxDeblockedStage() const;
  const ChapterSteps* GetCharacterMaxEnabledStage(int characterId) const;
  // The chapters of the hero who has entered most; null with no hero.
  const ChapterSteps* GetAllMaxStage() const;
  // Those who may be recruited, hired or not.
  std::vector<int> GetDeblockCharacterIdSet() const;
  bool IsWorn(int64_t equipId) const;
  StatUtil::Progress GetProgress() const override;

  void HireCharacter(int characterCfgId);
  void AddExp(int characterId, int exp);
  void SetCharacterChapterData(int characterId, int chapterId, int index);
  // Gives the id that the slot held, or 0.
  int64_t ReplaceEquip(int characterId, EquipType equipType, int64_t equipId);
  void RemoveEquip(int characterId, EquipType equipType) { ReplaceEquip(characterId, equipType, 0); }

  // False, changing nothing, when the hero has less.
  bool DecreateCharacterPower(int characterId, int power);
  void AddCharacterPower(int characterId, int power);
  // Counts down to the hero's next point of power.
  TimerRef GetTimerData(int id) const;

  int GetCharacterSurplusTalentPoint(int characterId) const;
  void AddTalentTreePoint(int characterCfgId);
  bool UpgradeTalentSkillRank(int characterId, int skillId, int& newSkillId);
  int GetSkillRankFromSkillArray(int characterId, int skillId) const;
  // All zero when the hero or the row of its tree rank is missing.
  AttributesData GetTalentAttriburesData(int characterId) const;

  void SaveData(int id);
  // Only the list of heroes and the selection.
  void SaveData();
  void SaveAllData();

  // Set by the box-odds panel alone.
  int MaxRank() const;
  void SetMaxRank(int rank);

 private:
  void Load();
  CharacterData* Create(int characterCfgId);
  void LevelUp(CharacterData& hero);

  void UpdateCharacterPowerCDTimer(const CharacterData& hero);
  void StartCharacterPowerCDTimer(const CharacterData& hero);
  void OnPowerCDTimerEnd(int characterId);
  void ChangePower(CharacterData& hero, int64_t change);
  void AddPowerToAll(int power);
  void GiveOfflinePower();
  void OnFocus(bool focus);

  void OnRequestUpgradeTalentSkillRank(int characterId, int skillId);
  void ResetTalents(int characterId);

  CharacterSystemData characterSystemData;
  std::map<int, CharacterData> characterDic;
  std::map<int, TimerRef> CharacterPowerCDTimer;
  std::optional<DateTime> CacheTime;  // When focus was lost.
};

}  // namespace Lumenfall
