#pragma once

#include <string_view>

// How far the guides have come, as kept in the settings store. A read is one hash lookup, fine for every frame.
namespace Lumenfall::GuideStage {

// The new-player guide's stage, one of the stages below.
inline constexpr std::string_view kStageKey = "TutorialStart";
// Present once the first hero has been recruited in the guide.
inline constexpr std::string_view kRecruitedKey = "CreatRoleOver";
// Present once the first fight ended during the guide; the battle tab then brings the fight guide's next step.
inline constexpr std::string_view kBattleFoughtKey = "TurorialBattle";
// The two talent guides, the first talent point and the skill details; each holds one of the talent values below.
inline constexpr std::string_view kTalent1Key = "TalentTutorial1";
inline constexpr std::string_view kTalent2Key = "TalentTutorial2";

// The new-player guide's stages, in the order it goes through them. Each is written as its step begins.
// Recruit the first hero, then tap the shop tab.
inline constexpr int kRecruit = 1;
// Open the first free box, then tap the heroes tab.
inline constexpr int kFreeBox = 2;
// Tap the new piece in the bag.
inline constexpr int kTapPiece = 3;
// Wear the piece, tap the battle tab and send the hero on the first adventure.
inline constexpr int kChooseHero = 4;
inline constexpr int kFirstFight = 5;
// Collect the first fight's result, then tap the shop tab.
inline constexpr int kCollect = 6;
// Open more boxes, then go back to the battle page.
inline constexpr int kMoreBoxes = 7;
inline constexpr int kAutoFight = 8;
// The guide is behind the player: every adventure slot writes it when it starts, so a guide cut off ends there.
inline constexpr int kDone = 100;

// A talent guide's value: asked for, showing, over for good, or (the skill guide only) put off until the talent tree
// closes while the first hero still has a point to spend.
inline constexpr int kTalentAsked = 1;
inline constexpr int kTalentShowing = 2;
inline constexpr int kTalentOver = 3;
inline constexpr int kTalentPutOff = 100;

// 0 for a key that is missing.
int Get(std::string_view key);
bool Has(std::string_view key);
void Set(std::string_view key, int value);

inline int Current() { return Get(kStageKey); }
inline bool Is(int stage) { return Current() == stage; }
inline void Set(int stage) { Set(kStageKey, stage); }
inline bool TalentShowing(std::string_view key) { return Get(key) == kTalentShowing; }
// Settings, the collection book, extra gold and enemy details would lead away from the first steps.
inline bool AllowsSideTrips() { return Current() > kCollect; }

// Tells the open guide at once that the player has done what it was waiting for.
void CompleteStep(const void* sender);

}  // namespace Lumenfall::GuideStage
