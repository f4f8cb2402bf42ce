/*
 * Keeps the hired heroes: their levels, power, chapters, talents and worn pieces. Each hero has a
 * record of its own under CharacterData::Key, while one shared record lists the hired ids and the
 * selected one. Load reads the shared record first and then each hero it names into characterDic,
 * from which the queries are answered. Methods that change a hero save that hero's record, those
 * that change the list or the selection save the shared one, and messages follow the save.
 */
#include "state/character/CharacterComponent.h"

#include "shell/ads/Adverts.h"
#include "state/Common.h"

namespace Lumenfall {
namespace {

constexpr char kMaxRankKey[] = "MaxRank";

}  // namespace

void CharacterComponent::Start() {
  Events().Subscribe<StartInitGameDataEventArgs>(this, [this] { Load(); });
  // By then the shop knows the time away. It has also moved the last-exit time on, so this must share its frame.
  Events().Subscribe<InitiaGameDataFinishedEventArgs>(this, [this] { GiveOfflinePower(); });
  Events().Subscribe<OnApplicationFocusEventArgs>(this, [this](const auto& message) { OnFocus(message.Focus); });
  Events().Subscribe<RequestCallHeroEventArgs>(this,
                                               [this](const auto& request) { HireCharacter(request.CharacterId); });
  Events().Subscribe<RequestUpgradeTalentSkillRankEventArgs>(
      this, [this](const auto& request) { OnRequestUpgradeTalentSkillRank(request.CharacterId, request.SkillId); });
  Events().Subscribe<RequestWatchAdResetTalentDataEventArgs>(this, [this](const auto& request) {
    Adverts::ShowVideo(this, [this, id = request.CharacterId] { ResetTalents(id); });
  });
}

void CharacterComponent::Load() {
  if (!Restore(characterSystemData)) SaveData();
  for (const int id : GetCharacterIdList()) {
    // A hero already in memory is kept, so a repeated load or an id listed twice does not
    // overwrite it.
    if (Get(id)) continue;
    const std::string key = CharacterData::Key(id);
    auto stored = Settings().GetObject<CharacterData>(key);
    if (!stored) {
      Log::Error("The save lists hero {} but has no '{}'", id, key);
      // The hero stays on the list without data, so code that walks the list must expect Get to
      // give null.
      continue;
    }
    if (stored->Id != id) Settings().ThrowUnreadable(key, "Id: it differs from the key");
    // The timer gets the hero as it lies in characterDic, not the local copy that ends with this
    // step.
    UpdateCharacterPowerCDTimer(characterDic[id] = std::move(*stored));
  }
}

const CharacterData* CharacterComponent::Get(int characterId) const {
  const auto found = characterDic.find(characterId);
  return found == characterDic.end() ? nullptr : &found->second;
}

CharacterData* CharacterComponent::Get(int characterId) {
  return const_cast<CharacterData*>(std::as_const(*this).Get(characterId));
}

void CharacterComponent::SetCurrentSelectedId(int id) {
  Log::Info("1  设置当前选择的角色Id:{}", id);
  characterSystemData.selectedId = id;
  SaveData();
}

int CharacterComponent::GetCharacterMaxLevel() const {
  int level = 0;
  for (const auto& [id, hero] : characterDic) level = std::max(level, hero.level);
  return level;
}

// Rounds the highest level down to a full ten, but not below 1: 37 gives 30, and 7 gives 1.
int CharacterComponent::GetCharacterLevelNormalize() const { return std::max(GetCharacterMaxLevel() / 10 * 10, 1); }

int CharacterComponent::GetMaxDeblockedStage() const {
  int chapter = 1;
  for (const auto& [id, hero] : characterDic) chapter = std::max(chapter, hero.HighestChapter());
  return chapter;
}

const ChapterSteps* CharacterComponent::GetCharacterMaxEnabledStage(int characterId) const {
  const CharacterData* hero = Get(characterId);
  return hero ? &hero->chapterDic : nullptr;
}

// The search starts with the selected hero and replaces it only for a longer chapter list, so the
// selected hero wins a tie. Null when no hero has data.
const ChapterSteps* CharacterComponent::GetAllMaxStage() const {
  const ChapterSteps* most = GetCharacterMaxEnabledStage(GetCurrentSelectedId());
  for (const int id : GetCharacterIdList()) {
    const ChapterSteps* steps = GetCharacterMaxEnabledStage(id);
    if (steps && (!most || steps->size() > most->size())) most = steps;
  }
  return most;
}

StatUtil::Progress CharacterComponent::GetProgress() const {
  const ChapterSteps* steps = GetAllMaxStage();
  if (!steps) return {};
  // Chapters need not be numbered from 1 without a gap, so the last one is the highest, whatever its number.
  const int count = static_cast<int>(steps->size());
  // With chapters 1 at step 5 and 2 at step 3, this gives 2 chapters and step 3.
  return {count, steps->empty() ? 0 : steps->rbegin()->second, GetCharacterMaxLevel()};
}

std::vector<int> CharacterComponent::GetDeblockCharacterIdSet() const {
  const std::vector<int>& unlocks = Config().CharacterUnlock;
  std::vector<int> ids;
  // Unlock chapters and hero rows are matched by position, and the shorter list sets the end. With
  // unlocks 1, 3, 5 and a highest chapter of 3, the first two heroes are open.
  for (size_t i = 0; i < std::min(unlocks.size(), Tables().Character.size()); ++i) {
    if (GetMaxDeblockedStage() >= unlocks[i]) ids.push_back(Tables().Character[i].Id());
  }
  return ids;
}

bool CharacterComponent::IsWorn(int64_t equipId) const {
  // 0 marks an empty slot and would otherwise count as worn by any hero with a free one.
  return equipId != 0 && std::ranges::any_of(characterDic, [equipId](const auto& entry) {
           return std::ranges::count(entry.second.equipList, equipId, &CharacterEquipData::EquipId) > 0;
         });
}

// Builds a new hero with full power, chapter 1 at step 1, an empty slot for each part and all
// talents at rank 0, and stores it. The hero must not exist yet, as the slots are appended;
// HireCharacter checks this first. Null for an id that the table lacks.
CharacterData* CharacterComponent::Create(int characterCfgId) {
  if (!Tables().Character.ById(characterCfgId)) {
    Log::Error("找不到指定角色ID - {}", characterCfgId);
    return nullptr;
  }
  CharacterData& hero = characterDic[characterCfgId];
  hero.Id = characterCfgId;
  hero.power = hero.maxPower = Config().PowerTopLimit;
  hero.chapterDic = {{1, 1}};
  for (int part = static_cast<int>(EquipType::MAIN); part <= static_cast<int>(EquipType::SHOE); ++part) {
    hero.equipList.push_back({part, 0});
  }
  for (const DRGift* tier : Tables().GetAllSkillNotEmptyGiftDataRow(hero.Id)) {
    for (int i = 0; i < tier->Skill_Count(); ++i) {
      // Numbers of 0 or below are no talents and get no entry.
      if (const int talent = tier->GetSkill_At(i); talent > 0) hero.talentData.TalendSkill[talent] = 0;
    }
  }
  UpdateCharacterPowerCDTimer(hero);
  SaveData(hero.Id);
  return &hero;
}

void CharacterComponent::HireCharacter(int characterCfgId) {
  if (Get(characterCfgId)) {
    Log::Error("已经有相同角色");
    return;
  }
  CharacterData* hero = Create(characterCfgId);
  if (!hero) return;

  std::vector<int>& hired = characterSystemData.characterList;
  // The id can be listed already when Load found no record for it; it must not be added a second
  // time.
  if (std::ranges::count(hired, hero->Id) == 0) hired.push_back(hero->Id);
  Log::Info("0  设置当前选择的角色Id:{}", hero->Id);
  characterSystemData.selectedId = hero->Id;
  StatUtil::onEvent("NewCharacter", StatUtil::WithProgress({{"CharacterId", hero->Id}, {"Num", hired.size()}}));
  SaveData();
  Events().Fire(this, CharacterHiredEventArgs::Create(hero));
  Events().Fire(this, CharacterSelectedEventArgs::Create(hero->Id));
}

// Experience counts within the level, and each step up uses up its cost. At level 1 with 50, a
// gain of 180 makes 230; if level 1 costs 100 and level 2 costs 150, the hero ends at level 2 with
// 130.
void CharacterComponent::AddExp(int characterId, int exp) {
  CharacterData* hero = Get(characterId);
  if (!hero) return;

  // Added in 64 bits and then limited, so that a large gain cannot wrap around.
  hero->exp = Saturate(int64_t{hero->exp} + exp);
  // A level is reached only if the table has a row for it, even when MaxLevel is higher.
  while (hero->level < Config().MaxLevel && Tables().GetCharacterLevelDataRow(characterId, hero->level + 1)) {
    const DRCharacterLevel* row = Tables().GetCharacterLevelDataRow(characterId, hero->level);
    if (!row || hero->exp < row->Exp) break;
    hero->exp -= row->Exp;
    LevelUp(*hero);
  }
  // At the top level nothing is left to save for, so the surplus is dropped.
  if (hero->level >= Config().MaxLevel) hero->exp = 0;
  SaveData(characterId);
  Events().Fire(this, UpdateCharacterDataEventArgs::Create(characterId));
}

// Changes the hero only in memory; AddExp saves once after the last step.
void CharacterComponent::LevelUp(CharacterData& hero) {
  ++hero.level;
  // The bonus is a multiple of maxPower and is not capped by it: 20 power of 100 with a
  // LevelUpStrang of 1 becomes 120.
  hero.power = Saturate(hero.power + int64_t{hero.maxPower} * Config().LevelUpStrang);

  StatUtil::Parameters report{
      {"CharacterId", hero.Id}, {"Stage", hero.HighestChapter()}, {"point", hero.StepInHighestChapter()}};
  // Heroes 1 to 3 are reported even if not hired, with level 0, so these entries are in every
  // report.
  std::map<int, int> levels{{1, 0}, {2, 0}, {3, 0}};
  for (const auto& [id, other] : characterDic) levels[id] = other.level;
  for (const auto& [id, level] : levels) report.emplace_back(fmt::format("C{}", id), level);
  StatUtil::onEvent("LevelUp", StatUtil::WithProgress(std::move(report)));
  Announce<RequestCheckRedPointTipEventArgs>(this);
}

// Sets the step as given, even if it is lower than before; for an unknown hero nothing changes and
// nothing is saved.
void CharacterComponent::SetCharacterChapterData(int characterId, int chapterId, int index) {
  if (CharacterData* hero = Get(characterId)) hero->chapterDic[chapterId] = index;
  SaveData(characterId);
}

// Gives back the piece that was in the slot, and the caller must find it a new place, or no place
// would name it. An `equipId` of 0 takes the piece off. The result is 0 for an empty slot and also
// for an unknown hero or part.
int64_t CharacterComponent::ReplaceEquip(int characterId, EquipType equipType, int64_t equipId) {
  CharacterData* hero = Get(characterId);
  if (!hero) return 0;
  int64_t before = 0;
  for (CharacterEquipData& slot : hero->equipList) {
    if (slot.Part == static_cast<int>(equipType)) before = std::exchange(slot.EquipId, equipId);
  }
  SaveData(characterId);
  return before;
}

void CharacterComponent::SaveData(int id) {
  if (const CharacterData* hero = Get(id)) Settings().SetObject(CharacterData::Key(id), *hero);
}

void CharacterComponent::SaveData() { Store(characterSystemData); }

void CharacterComponent::SaveAllData() {
  for (const auto& [id, hero] : characterDic) SaveData(id);
  SaveData();
  Settings().Save();
}

int CharacterComponent::MaxRank() const { return PlayerPrefs().GetInt(kMaxRankKey, 1); }

void CharacterComponent::SetMaxRank(int rank) {
  // The lower bound is applied last, so the rank is at least 1 even if the highest piece level is
  // 0. The stored rank is not consulted, so a call can also lower it.
  PlayerPrefs().SetInt(kMaxRankKey, std::max(std::min(rank, Tables().GetMaxEquipLevel()), 1));
}

}  // namespace Lumenfall
