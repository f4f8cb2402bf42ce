#include "playtest/tour/Tour.h"
#include "playtest/tour/TourPlayer.h"
#include "shell/GameEntry.h"
#include "shell/ui/UIExtension.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/reward/AwardLedger.h"

namespace Lumenfall {
namespace {

constexpr int kLevelWithEveryButton = 10;
// Storage opens after chapter 1 and the furnace after chapter 4.
constexpr int kChapterWithEveryPage = 6;
constexpr int kTopQualityPiece = 10105001;
constexpr int kMainHandPiece = 10101001;

void LevelUp(Tour& tour) {
  CharacterComponent& heroes = *GameEntry::Character;
  while (heroes.Get(TourPlayer::kFirstHero)->level < kLevelWithEveryButton) heroes.AddExp(TourPlayer::kFirstHero, 1000);
  tour.Frames(2);
}

}  // namespace

// The recruit popup, which the first hero cell opens before anyone is hired.
LUMENFALL_TOUR(Recruit) {
  TourPlayer::PastTheStory(tour);
  tour.Tap("Hero0");
  tour.Shot("CallHeroUIForm");
}

// The hero page's buttons and the popups behind them.
LUMENFALL_TOUR(HeroPopups) {
  TourPlayer::StartAsAPlayer(tour);
  LevelUp(tour);
  tour.Shot("MainView-heroes-levelled");
  tour.Tap("btn_detail");
  tour.Shot("AttributeUIForm");
  TourPlayer::CloseWith(tour, "AttributeUIForm");
  tour.Tap("btn_talent");
  tour.Shot("DowerUIForm");
  tour.Tap("DowerUIForm/DowerIconItem[0]");
  tour.Shot("DowerInfoUIForm");
  TourPlayer::CloseWith(tour, "DowerInfoUIForm");
  tour.Tap("DowerUIForm/Reset");
  tour.Shot("ResetTalentDataUIForm");
  TourPlayer::CloseWith(tour, "ResetTalentDataUIForm");
  TourPlayer::CloseWith(tour, "DowerUIForm");
  tour.Tap("btn_train");
  tour.Shot("TrainUIForm");
  TourPlayer::CloseWith(tour, "TrainUIForm");
  tour.Tap("illstratedBtn");
  tour.Shot("IllustratedUIForm");
}

// A piece in the bag, its detail popup, and the re-roll of a top-quality piece.
LUMENFALL_TOUR(Pieces) {
  TourPlayer::StartAsAPlayer(tour);
  tour.Tap("ShopTab/m_btnSelect");
  tour.Advance(0.5f);
  tour.Tap("FreeBoxItem[0]");
  tour.Advance(0.5f);
  tour.Tap("AwardUIForm/Close");
  tour.Tap("HeroesTab/m_btnSelect");
  tour.Advance(0.5f);
  tour.Tap("BagSlot[0]/EquipItemView");
  tour.Shot("EquipPropertyView");
  tour.Tap("EquipPropertyView/Dim");
  tour.Advance(0.5f);
  ShowAward({GameEntry::Equip->GetEquip(GameEntry::Bag->AddEquip(kTopQualityPiece, 1))});
  tour.Shot("AwardUIForm-top");
  tour.Tap("AwardUIForm/randomEquip");
  tour.Shot("RefreshEquipmentUIForm");
}

// A piece's detail with nobody hired to wear it, and a take-off into a full bag.
LUMENFALL_TOUR(PieceActions) {
  TourPlayer::PastTheGuide(tour);
  BagComponent& bag = *GameEntry::Bag;
  bag.AddEquip(kMainHandPiece, 1);
  tour.Frames(2);
  tour.Tap("BagSlot[0]/EquipItemView");
  tour.Shot("EquipPropertyView-no-hero");
  tour.Tap("EquipPropertyView/Dim");
  tour.Advance(0.5f);
  GameEntry::Character->HireCharacter(TourPlayer::kFirstHero);
  tour.Frames(2);
  tour.Drag("BagSlot[0]/EquipItemView", "Body/MAIN");
  while (bag.HasEmptyGrid()) bag.AddEquip(kMainHandPiece, 1);
  tour.Frames(2);
  tour.Tap("Body/MAIN/EquipItemView");
  tour.WaitFor("EquipPropertyView/btn_equip");
  tour.Tap("EquipPropertyView/btn_equip");
  tour.Shot("EquipPropertyView-bag-full", 0.3f);
}

// The storage and furnace pages, once a hero has come far enough.
LUMENFALL_TOUR(LaterPages) {
  TourPlayer::StartAsAPlayer(tour);
  GameEntry::Character->SetCharacterChapterData(TourPlayer::kFirstHero, kChapterWithEveryPage, 1);
  tour.Frames(2);
  tour.Tap("StorageTab/m_btnSelect");
  tour.Shot("MainView-storage");
  tour.Tap("FurnaceTab/m_btnSelect");
  tour.Shot("MainView-furnace");
  // The chapter picker with the chapters reached, each with its monsters and its framed boss, once the furnace's
  // first-visit hint is out of the way.
  tour.WaitFor("TutorialFirstOpen");
  tour.TapAt({0, 0});
  tour.WaitUntil([&] { return !tour.Shows("TutorialFirstOpen"); }, "the hint to close");
  tour.Tap("BattleTab/m_btnSelect");
  tour.Advance(0.5f);
  tour.Tap("Slot1/btn_break");
  tour.Shot("AreaSelectUIForm-chapters");
  TourPlayer::CloseWith(tour, "AreaSelectUIForm");
}

// An adventure slot and the tower, and what their buttons open.
LUMENFALL_TOUR(BattlePopups) {
  TourPlayer::StartAsAPlayer(tour);
  LevelUp(tour);
  tour.Tap("BattleTab/m_btnSelect");
  tour.Advance(0.5f);
  tour.Tap("Slot1/m_btnSelectHero");
  tour.Shot("SelectHeroUIForm");
  tour.Tap("SelectHeroUIForm/SelectHeroItem[0]");
  tour.Advance(0.5f);
  tour.Shot("MainView-battle-hero");
  tour.Tap("Slot1/btn_break");
  tour.Shot("AreaSelectUIForm");
  TourPlayer::CloseWith(tour, "AreaSelectUIForm");
  tour.Tap("Slot1/EnemyIconItem");
  tour.Shot("EnemyInfoUIForm");
  TourPlayer::CloseWith(tour, "EnemyInfoUIForm");
  tour.Tap("Slot1/go_btn");
  tour.Advance(1);
  tour.Shot("MainView-battle-running");
  // The first fight of the road, a picture a second: the call, the blows, the skills' names and effects.
  for (int i = 1; i <= 5; ++i) {
    tour.Advance(1.1f);
    tour.Shot("MainView-battle-fight-" + std::to_string(i));
  }
  tour.Tap("Slot1/btn_speed");
  tour.Shot("BattleTimeSpeedUpUIForm");
  TourPlayer::CloseWith(tour, "BattleTimeSpeedUpUIForm");
  tour.ScrollTo("Tower/refreshBtn");
  tour.Tap("Tower/refreshBtn");
  tour.Shot("BattleRefreshTowerUIForm");
  TourPlayer::CloseWith(tour, "BattleRefreshTowerUIForm");
  tour.Tap("Tower/btn_break");
  tour.Shot("BattleEffectAddUIForm");
}

// The third adventure slot with a hero, and what a retreat leaves in it and in the tower.
LUMENFALL_TOUR(BattleResults) {
  TourPlayer::StartAsAPlayer(tour);
  LevelUp(tour);
  for (int chapter = 1; chapter <= kChapterWithEveryPage; ++chapter) {
    GameEntry::Character->SetCharacterChapterData(TourPlayer::kFirstHero, chapter, 1);
  }
  // The slots open as the page starts.
  tour.QuitAndRestart();
  tour.Tap("BattleTab/m_btnSelect");
  tour.Advance(0.5f);
  for (const std::string slot : {"Slot3", "Tower"}) {
    tour.ScrollTo(slot + "/m_btnSelectHero");
    tour.Tap(slot + "/m_btnSelectHero");
    tour.Tap("SelectHeroUIForm/SelectHeroItem[0]");
    tour.Advance(0.5f);
    if (slot == "Slot3") tour.Shot("MainView-battle-third-slot");
    tour.Tap(slot + "/go_btn");
    tour.Advance(4);
    tour.Tap(slot + "/btn_break");
    tour.Shot(slot == "Slot3" ? "MainView-battle-result" : "MainView-battle-tower-result");
    tour.Tap(slot + "/btn_collect");
    tour.Advance(0.5f);
  }
}

// The designer's box-odds panel, which no screen opens.
LUMENFALL_TOUR(BoxOdds) {
  TourPlayer::StartAsAPlayer(tour);
  UIExtension::OpenPopup("TestShopUIForm");
  tour.Shot("TestShopUIForm");
}

}  // namespace Lumenfall
