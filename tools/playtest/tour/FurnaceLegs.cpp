/*
 * Registers three picture tours that prepare the player's state directly through the game's
 * components, then work the screens by taps and drags. Each tour starts with BeginPastTheGuide,
 * adds the pieces it needs to the bag and only then opens its page or popup. Taps name their
 * targets by path and index, so the order in which pieces are added and popups are closed matters.
 */
#include "framework/save/SettingComponent.h"
#include "playtest/tour/Tour.h"
#include "screens/train/TrainUIFormData.h"
#include "shell/GameEntry.h"
#include "shell/ui/UIExtension.h"
#include "state/GameDataComponent.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "state/reward/AwardLedger.h"
#include "ui/guide/GuideStage.h"
#include "ui/main/MainView.h"

// The training popup, the furnace page and the collection book, for a player past the guide whose hero has reached
// chapter 7, so that every furnace tab is open.
namespace Lumenfall {
namespace {

constexpr int kHero = 1;
constexpr int kChapter = 7;
constexpr int kFineSword = 10102001;
constexpr int kDawnbringer = 10105001;

// The hero is hired before his chapter is written, since that call needs his id. Marking the three
// hints as seen keeps them from covering the furnace tabs, where the first tap would only close
// the hint.
void BeginPastTheGuide(Tour& tour) {
  tour.Start();
  tour.TellTheStory();
  GuideStage::Set(GuideStage::kDone);
  GameEntry::Character->HireCharacter(kHero);
  GameEntry::Character->SetCharacterChapterData(kHero, kChapter, 0);
  GameEntry::Property->AddGem(5000);
  // The first-visit hints belong to the guides.
  for (const char* hint : {"Tutorial_Conversion", "Tutorial_Forge", "Tutorial_ReForge"}) PlayerPrefs().SetInt(hint, 1);
  tour.Advance(1);
}

void OpenPage(Tour& tour, const std::string& tab) {
  tour.Tap(tab + "Tab/m_btnSelect");
  // Waits out the page's slide plus 0.2 seconds, so that what follows meets a page at rest.
  tour.Advance(MainView::kSlideSeconds + 0.2f);
}

// Tab 1 is ReForge and tab 2 is Forging; the page itself opens on Conversion, which needs no call.
void OpenFurnaceTab(Tour& tour, int tab) {
  tour.Tap("Work/Tabs/BtnSet[" + std::to_string(tab) + "]");
  tour.Advance(0.2f);
}

}  // namespace

LUMENFALL_TOUR(Furnace) {
  BeginPastTheGuide(tour);
  // Later drags pick pieces by bag slot: 0 and 1 for the conversion, 3 for both forge tabs.
  // Changing the number or order of these additions changes which piece each drag takes.
  for (int i = 0; i < 3; ++i) GameEntry::Bag->AddEquip(kFineSword, 10);
  GameEntry::Bag->AddEquip(kDawnbringer, 20);
  OpenPage(tour, "Furnace");
  tour.Shot("Furnace-Conversion");
  tour.Drag("BagArea/BagSlot[0]", "Conversion/Left/slot");
  tour.Drag("BagArea/BagSlot[1]", "Conversion/Right/slot");
  tour.Shot("Furnace-ConversionReady");

  OpenFurnaceTab(tour, 1);
  tour.Shot("Furnace-ReForgeEmpty");
  tour.Drag("BagArea/BagSlot[3]", "ReForge/forgeSlot");
  tour.Shot("Furnace-ReForge");

  OpenFurnaceTab(tour, 2);
  tour.Drag("BagArea/BagSlot[3]", "Forging/forgeSlot");
  tour.Shot("Furnace-Forging");
  tour.Tap("Forging/btn_forge");
  tour.Shot("Furnace-Forged");
}

LUMENFALL_TOUR(Training) {
  BeginPastTheGuide(tour);
  GameEntry::Character->Get(kHero)->level = 10;
  for (const int part : {10102004, 10402004}) GameEntry::Bag->AddEquip(part, 10);
  UIExtension::OpenPopup("TrainUIForm", TrainUIFormData{kHero});
  tour.WaitFor("TrainUIForm/TrainShowSuitItem");
  tour.Shot("TrainUIForm-FirstVisit");
  tour.Tap("TrainUIForm/firstOpen");
  tour.Tap("TrainShowSuitItem[0]/TrainShowEquipMentItem[0]");
  tour.Shot("TrainUIForm-Candidates");
  tour.Tap("TrainUIForm/EquipGridItem[0]");
  tour.WaitFor("EquipPropertyView/m_btnSelect");
  tour.Tap("EquipPropertyView/m_btnSelect");
  tour.Shot("TrainUIForm-HandedIn");
  // The rest of the first suit, for the look of a finished one.
  for (const int part : {10602004, 11002004}) GameEntry::Bag->AddEquip(part, 10);
  // Place 0 was filled above, so this hands in places 1 to 3: four places for the four pieces
  // added in all.
  for (int part = 1; part < 4; ++part) {
    tour.Tap(fmt::format("TrainShowSuitItem[0]/TrainShowEquipMentItem[{}]", part));
    tour.Tap("TrainUIForm/EquipGridItem[0]");
    tour.WaitFor("EquipPropertyView/m_btnSelect");
    tour.Tap("EquipPropertyView/m_btnSelect");
  }
  tour.Shot("TrainUIForm-Finished");
}

LUMENFALL_TOUR(Collection) {
  BeginPastTheGuide(tour);
  const int64_t id = GameEntry::Bag->AddEquip(kDawnbringer, 20);
  // The award shows the piece already in the bag, looked up by the id that AddEquip returned.
  ShowAward({.Data = GameEntry::Equip->GetEquip(id)});
  tour.WaitFor("AwardUIForm/randomEquip");
  tour.Shot("AwardUIForm-TopPiece", 1);
  tour.Tap("AwardUIForm/randomEquip");
  tour.WaitFor("RefreshEquipmentUIForm/Accept");
  tour.Shot("RefreshEquipmentUIForm");
  tour.Tap("RefreshEquipmentUIForm/Accept");
  // Accepting the re-roll leads back to the award popup, which has to be closed before the book's
  // button is tapped.
  tour.WaitFor("AwardUIForm");
  tour.Shot("AwardUIForm-ReRolled", 1);
  tour.Tap("AwardUIForm/Close");
  tour.Advance(1);

  tour.Tap("illstratedBtn");
  tour.WaitFor("IllustratedUIForm/tipsText");
  tour.Shot("IllustratedUIForm-Claimable");
  tour.Tap("IllustratedUIForm/diamond");
  tour.WaitFor("AwardUIForm");
  tour.Shot("AwardUIForm-Milestone", 1);
  tour.Tap("AwardUIForm/Close");
  tour.Shot("IllustratedUIForm-Next", 1);
}

}  // namespace Lumenfall
