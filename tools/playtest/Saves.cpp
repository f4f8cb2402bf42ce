#include "playtest/Saves.h"

#include <array>
#include <filesystem>

#include "data/CacheDataTableComponent.h"
#include "framework/save/SaveFile.h"
#include "framework/save/SettingComponent.h"
#include "playtest/Invariants.h"
#include "playtest/TestPlayer.h"
#include "shell/GameEntry.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/storage/StroageComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

constexpr std::array<std::string_view, 3> kStageNames{"new", "middle", "finished"};
constexpr int kMostHeroes = 3;
// A spread over the types and qualities of the equipment table.
constexpr std::array kPieces{10101001, 10105001, 10204002, 10303003, 10402004, 10502002, 10601002, 10604005,
                             10703002, 10802001, 10805002, 10904003, 11003002, 11101002, 11105001};

struct Progress {
  int heroes;
  int chapter;
  int bagPieces;
  // Cells to open in the storage and fill; -1 for all of them.
  int storagePieces;
  double gold;
  int gems;
};

constexpr Progress kMiddle{2, 3, 9, 4, 250000, 800};
constexpr Progress kFinished{kMostHeroes, 19, 18, -1, 9e9, 90000};

// Chapters open one after another, each once the one before is passed, as they do in play.
void Hire(int heroes, int chapter) {
  for (int hero = 1; hero <= heroes; ++hero) {
    if (!GameEntry::Character->Get(hero)) GameEntry::Character->HireCharacter(hero);
    for (int passed = 1; passed < chapter; ++passed) {
      const DRStage* stage = GameEntry::MyCDT->GetStageDataRowById(passed);
      GameEntry::Character->SetCharacterChapterData(hero, passed,
                                                    stage ? static_cast<int>(stage->RankSequence.size()) : 0);
    }
    GameEntry::Character->SetCharacterChapterData(hero, chapter, 0);
  }
  GameEntry::Character->SetCurrentSelectedId(1);
}

// The storage first: its pieces pass through the bag.
void Fill(const Progress& progress, int level) {
  for (int piece = 0; progress.storagePieces < 0 || piece < progress.storagePieces; ++piece) {
    const int64_t id = GameEntry::Bag->AddEquip(kPieces[(piece + 3) % kPieces.size()], level);
    GameEntry::Bag->RemoveEquip(id);
    if (GameEntry::MyStroage->AddEquip(id)) continue;
    if (GameEntry::MyStroage->DeblockStroageGrid() && GameEntry::MyStroage->AddEquip(id)) continue;
    // No room is left: the piece goes back where it came from.
    GameEntry::Bag->AddEquip(id);
    break;
  }
  for (int piece = 0; piece < progress.bagPieces && GameEntry::Bag->HasEmptyGrid(); ++piece) {
    GameEntry::Bag->AddEquip(kPieces[piece % kPieces.size()], level);
  }
}

}  // namespace

SaveStage ParseSaveStage(std::string_view name) {
  for (size_t stage = 0; stage < kStageNames.size(); ++stage) {
    if (kStageNames[stage] == name) return static_cast<SaveStage>(stage);
  }
  throw PlaytestFailure(fmt::format("No save stage is called {}.", name));
}

std::string_view NameOf(SaveStage stage) { return kStageNames.at(static_cast<size_t>(stage)); }

void PassTheStory(TestPlayer& player) {
  if (!player.Shows("StoryView")) return;
  player.TellTheStory();
  player.Frames(2);
}

std::optional<OwedAccount> ReadAccountOfSave(const std::string& folder) {
  if (!std::filesystem::exists(std::filesystem::path(folder) / "save.db")) return std::nullopt;
  struct Store : KeyValueStore {};
  Store settings;
  Store prefs;
  const SaveFile save(folder, settings, prefs);
  return ReadAccount(settings);
}

void PrepareSave(TestPlayer& player, SaveStage stage) {
  if (stage == SaveStage::New) return;
  PassTheStory(player);
  const Progress& progress = stage == SaveStage::Middle ? kMiddle : kFinished;
  if (GameEntry::Character->GetAllCharacterId().size() >= static_cast<size_t>(progress.heroes)) return;
  GuideStage::Set(GuideStage::kMoreBoxes);
  GuideStage::Set(GuideStage::kRecruitedKey, 1);
  // As the recruit popup leaves it, so that time away is paid in gold.
  GameEntry::Setting->SetInt(GameDataComponent::kOffLineKey, 1);
  Hire(progress.heroes, progress.chapter);
  GameEntry::Property->AddGold(progress.gold);
  GameEntry::Property->AddGem(progress.gems);
  Fill(progress, stage == SaveStage::Middle ? 10 : 30);
  player.Frames(2);
  player.QuitAndRestart();
}

}  // namespace Lumenfall
