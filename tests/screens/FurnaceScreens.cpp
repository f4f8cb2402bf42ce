/*
 * Holds the steps that the furnace tests share. Begin brings the player to a known state and runs
 * again after each restart, so every step in it must be fine to repeat. Helpers that change the
 * state directly let some frames pass, and those that use the pointer wait for the slide or popup,
 * so a test can go on at once.
 */
#include "screens/FurnaceScreens.h"

#include "framework/save/SettingComponent.h"
#include "framework/ui/UIComponent.h"
#include "shell/GameEntry.h"
#include "state/PiecePlaces.h"
#include "state/bag/BagComponent.h"
#include "state/character/CharacterComponent.h"
#include "state/equipment/EquipmentComponent.h"
#include "state/property/PropertyComponent.h"
#include "ui/guide/GuideStage.h"
#include "ui/main/MainView.h"

namespace Lumenfall {

// Begin needs both the player and the chapter, so it runs in the body, after both members are set.
FurnaceScreens::FurnaceScreens(int chapter, PlayerOptions options) : player(std::move(options)), m_chapter(chapter) {
  Begin();
}

void FurnaceScreens::Begin() {
  player.Start();
  player.TellTheStory();
  GuideStage::Set(GuideStage::kDone);
  CharacterComponent& heroes = *GameEntry::Character;
  // After a restart the hero comes back from the save, so it is hired only when missing.
  if (!heroes.Get(kHero)) heroes.HireCharacter(kHero);
  heroes.SetCharacterChapterData(kHero, m_chapter, 0);
  // The first-visit hints belong to the guides.
  for (const char* hint : {"Tutorial_Conversion", "Tutorial_Forge", "Tutorial_ReForge"}) PlayerPrefs().SetInt(hint, 1);
  player.Advance(1);
}

void FurnaceScreens::KillAndRestart() {
  player.Kill();
  Begin();
}

int64_t FurnaceScreens::GivePiece(int rowId, int level) { return player.GivePiece(rowId, level); }

int64_t FurnaceScreens::GiveForgeablePiece(int rowId, int level) {
  // Tries again until the rolled stars leave room for one more. A piece already at its top is
  // removed from the bag and from the Equip component, so failed tries do not use up cells. A
  // missing piece means the bag was full, and ends the loop with an error.
  for (;;) {
    const int64_t id = GivePiece(rowId, level);
    const EquipModel* piece = Piece(id);
    if (!piece) throw PlaytestFailure("The bag is full");
    if (piece->CurStar < piece->MaxStar) return id;
    GameEntry::Bag->RemoveEquip(id);
    GameEntry::Equip->RemoveEquip(id);
  }
}

void FurnaceScreens::FillBag(int rowId, int level) {
  while (GameEntry::Bag->HasEmptyGrid()) GameEntry::Bag->AddEquip(rowId, level);
  player.Frames(2);
}

void FurnaceScreens::SetDiamonds(int diamonds) {
  PropertyComponent& wallet = *GameEntry::Property;
  // Adds the difference, which may be negative: going from 50 to 20 adds -30.
  wallet.AddGem(diamonds - wallet.GetGem());
  player.Frames();
}

int FurnaceScreens::Diamonds() const { return GameEntry::Property->GetGem(); }

void FurnaceScreens::OpenPage(const std::string& tab) {
  player.Tap(tab + "Tab/m_btnSelect");
  player.Advance(MainView::kSlideSeconds + 0.2f);
}

void FurnaceScreens::OpenFurnaceTab(int tab) {
  player.Tap("Work/Tabs/BtnSet[" + std::to_string(tab) + "]");
  player.Advance(0.2f);
}

void FurnaceScreens::CloseAward() {
  player.WaitFor("AwardUIForm");
  player.Advance(1);
  player.Tap("AwardUIForm/Close");
  player.Advance(1);
}

std::string FurnaceScreens::Toast() {
  player.WaitFor("TipUIForm");
  // The text is read before the wait, which lets the tip pass so that a later call does not read
  // this one again.
  std::string text = player.TextOf("TipUIForm");
  player.Advance(3);
  return text;
}

std::vector<int64_t> FurnaceScreens::BagIds() const {
  std::vector<int64_t> ids;
  // Empty cells stay in the list as 0, so an index here is also the cell's index.
  for (const BagItemData& cell : GameEntry::Bag->GetBagItems()) ids.push_back(cell.ItemId);
  return ids;
}

bool FurnaceScreens::InBag(int64_t id) const { return GameEntry::Bag->HasEquipment(id); }

std::vector<std::string> FurnaceScreens::Misplaced() const { return CheckPiecePlaces(*GameEntry::Setting); }

// The pointer is only borrowed. Look the piece up again after it is removed or the game restarts.
const EquipModel* FurnaceScreens::Piece(int64_t id) const { return GameEntry::Equip->GetEquip(id).get(); }

}  // namespace Lumenfall
