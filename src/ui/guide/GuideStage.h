#pragma once

#include <string_view>

// How far the guides have come, as kept in the settings store. A read is one hash lookup, fine for every frame.
namespace Lumenfall::GuideStage {

inline constexpr std::string_view kStageKey = "TutorialStart";
// Present once the first hero has been recruited in the guide.
inline constexpr std::string_view kRecruitedKey = "CreatRoleOver";
// Present once the fight guide may begin.
inline constexpr std::string_view kBattleKey = "TurorialBattle";
// Each is 1 when that talent guide is due, 2 while it runs and 3 once it is over.
inline constexpr std::string_view kTalent1Key = "TalentTutorial1";
inline constexpr std::string_view kTalent2Key = "TalentTutorial2";

// The stages that screens outside the guide compare with.
inline constexpr int kChooseHero = 4;
inline constexpr int kFirstFight = 5;
inline constexpr int kAutoFight = 8;
// The stage that every adventure slot writes when it starts.
inline constexpr int kFinished = 100;
inline constexpr int kDone = kFinished;
// Present once the first fight ended during the guide; the fight guide's next step waits for it.
inline constexpr std::string_view kBattleFoughtKey = kBattleKey;

// 0 for a key that is missing.
int Get(std::string_view key);
bool Has(std::string_view key);
void Set(std::string_view key, int value);

inline int Current() { return Get(kStageKey); }
inline int Get() { return Current(); }
inline bool Is(int stage) { return Current() == stage; }
inline void Set(int stage) { Set(kStageKey, stage); }
// Settings, the collection book, extra gold and enemy details would lead away from the first steps.
inline bool AllowsSideTrips() { return Current() > 6; }
inline bool ExtrasUnlocked() { return AllowsSideTrips(); }

// Tells the open guide at once that the player has done what it was waiting for.
void CompleteStep(const void* sender);

}  // namespace Lumenfall::GuideStage
