#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/Clock.h"

// What the battle page keeps across restarts. Every Load parses the stored text anew, so none belongs in a frame loop.
namespace Lumenfall {

// Which hero sits in which slot.
struct BattleData {
  static constexpr const char* kKey = "battle";

  // 0 for none, also while there is no record.
  static int HeroIn(int slot);
  static void StoreHero(int slot, int characterId);

  std::map<int, int> battleRole;

  template <class Visitor>
  void Members(Visitor& member) {
    member("battleRole", battleRole);
  }
};

// The seconds of double speed that each slot has left.
struct BattleSpeedUpTimeData {
  static constexpr const char* kKey = "battleSpeedUpTime";
  static constexpr int kSecondsPerVideo = 600;
  static constexpr int kMostSeconds = 3600;

  // 0 for none, also while there is no record.
  static int SecondsLeft(int slot);
  static void StoreSeconds(int slot, int seconds);

  std::map<int, int> battleSpeedUpTime;

  template <class Visitor>
  void Members(Visitor& member) {
    member("battleSpeedUpTime", battleSpeedUpTime);
  }
};

// A slot's last run.
struct BattleFinalData {
  static constexpr int kWaiting = 0;
  static constexpr int kCollected = 1;

  static constexpr std::string_view kKeyPrefix = "battleOver_";
  static std::string Key(int slot) { return std::string(kKeyPrefix) + std::to_string(slot); }
  static std::optional<BattleFinalData> Load(int slot);
  void Store(int slot) const;

  int State = kWaiting;  // A run in progress counts as waiting.
  int ChapterId = 0;     // The tower stores its layer.
  int Seconds = 0;
  int Minutes = 0;
  int Level = 0;  // The step reached.
  int Gold = 0;
  int Exp = 0;
  int Diamond = 0;
  // Set once the run's experience went to the hero, so that a restart does not pay it again.
  bool ExpCredited = false;
  // Whether the tower's layer was passed. Results stored before it was kept count as passed when they hold gold.
  std::optional<bool> Passed;

  template <class Visitor>
  void Members(Visitor& member) {
    member("State", State);
    member("ChapterId", ChapterId);
    member("Seconds", Seconds);
    member("Minutes", Minutes);
    member("Level", Level);
    member("Gold", Gold);
    member("Exp", Exp);
    member("Diamond", Diamond);
    member("ExpCredited", ExpCredited);
    member("Passed", Passed);
  }
};

struct BattleTowerData {
  static constexpr const char* kKey = "battleTower";
  static constexpr int kDailyRefreshes = 3;

  static std::optional<BattleTowerData> Load();
  void Store() const;

  int TowerLayer = 1;
  int TowerId = 0;                   // The DRStage whose monsters fill the layer; 0 until one is drawn.
  int Level = 1;                     // The best step on this layer.
  int buff_1_Id = 0;                 // For the hero.
  int buff_2_Id = 0;                 // For every enemy.
  int buff_3_Id = 0;                 // For the enemies of every fifth layer.
  int RefreshNum = kDailyRefreshes;  // Left today.
  DateTime RefreshTime = Now();

  template <class Visitor>
  void Members(Visitor& member) {
    member("TowerLayer", TowerLayer);
    member("TowerId", TowerId);
    member("Level", Level);
    member("buff_1_Id", buff_1_Id);
    member("buff_2_Id", buff_2_Id);
    member("buff_3_Id", buff_3_Id);
    member("RefreshNum", RefreshNum);
    member("RefreshTime", RefreshTime);
  }
};

}  // namespace Lumenfall
