// The half of BattleSlot that decides what its card shows.

#include "battle/views/Common.h"
#include "battle/views/fighter/RoleView.h"
#include "battle/views/popups/BattlePopupData.h"
#include "battle/views/popups/EnemyIconItem.h"
#include "battle/views/slot/BattleSlot.h"
#include "battle/views/slot/LevelView.h"
#include "battle/views/slot/OtherEventView.h"
#include "battle/views/slot/SlotSpeedUp.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Button.h"
#include "ui/form/UISound.h"

namespace Lumenfall {

// Hooks the slot's handles and buttons up by name. A derived slot calls this before adding its
// own, as the tower does, or the shared parts stay unbound.
void BattleSlot::Bind(Fields& field) {
  field("index", index);
  field("m_speedUp", m_speedUp);
  field("img_lock", img_lock);
  field("text_lock", text_lock);
  field("img_battle", img_battle);
  field("Bg", Bg);
  field("text_level", text_level);
  field("text_chapter_info", text_chapter_info);
  field("text_time", text_time);
  field("text_enemy", text_enemy);
  field("text_btn", text_btn);
  field("text_progress", text_progress);
  field("btn_break", btn_break);
  field("enemyIconItem", enemyIconItem);
  field("content", content);
  field("m_imgHeadIcon", m_imgHeadIcon);
  field("m_imgHero", m_imgHero);
  field("m_noHero", m_noHero);
  field("m_btnSelectHero", m_btnSelectHero);
  field("m_idleParts", m_idleParts);
  // The tower earns nothing along the way, so it has nothing to show only while running.
  field.Optional("m_runParts", m_runParts);
  field("battleLoading", battleLoading);
  field("panle_battle", panle_battle);
  field("enemyPanel", enemyPanel);
  field("startFight", startFight);
  field("role", role);
  field("enemy", enemy);
  field("levelView", levelView);
  field("otherEventView", otherEventView);
  field("battleFinaleView", battleFinaleView);
  field.Action("Break", this, &BattleSlot::Break);
  // ClickBattle is virtual, so a pointer to it still dispatches, and a derived slot's own version
  // answers the button.
  field.Action("ClickBattle", this, &BattleSlot::ClickBattle);
  field.Action("SelectHero", this, &BattleSlot::OnClickedSelectHeroButton);
}

// The lock picture is the state itself: no flag is kept beside it, so hiding the picture by other
// means would open the slot too.
bool BattleSlot::Opened() const { return !img_lock->Active(); }

void BattleSlot::Open() { img_lock->SetActive(false); }

void BattleSlot::ShowLockText() {
  // Slots 0 and 1 keep the text they have. Slot 2 reads entry 1 of CharacterUnlock; an entry of 6
  // names chapter 5, the one before it. A chapter without a row is shown with an empty name.
  if (index <= 1) return;
  const int chapter = Config().CharacterUnlock.at(index - 1) - 1;
  const DRStage* stage = FindRow<DRStage>(chapter);
  text_lock->SetText(Translate("UI/ChapterUnlock", chapter, stage ? Translate(stage->Name) : ""));
}

// Sets every part anew for any look, so looks may follow each other in any order. It reads level
// for the retreat button, so level has to be up to date before the call.
void BattleSlot::Show(Look look) {
  const bool running = look != Look::Idle && look != Look::Result;
  for (const auto& part : m_idleParts) part->SetActive(look == Look::Idle);
  for (const auto& part : m_runParts) part->SetActive(running);
  text_time->SetActive(look != Look::Idle);
  battleLoading->SetActive(look == Look::Loading);
  Bg->SetActive(look == Look::Walking);
  levelView->SetActive(look == Look::Walking);
  panle_battle->SetActive(look == Look::Fighting);
  // No look includes the event or the fight intro. Whoever wants one turns it on after Show, as
  // PlayIntro does, since a later Show hides it again.
  otherEventView->SetActive(false);
  startFight->SetActive(false);
  battleFinaleView->SetActive(look == Look::Result);
  // There is no retreat before the first enemy is met.
  btn_break->SetActive(look == Look::Idle || look == Look::Fighting || (look == Look::Walking && level > 0));
  text_btn->SetText(Translate(running ? "UI/Retreat" : IdleBreakKey()));
}

// Reads chapterId and Stage(), so both must already point at the new place; the tower's StageInfo
// sees to that before it calls.
void BattleSlot::ShowPlace(const std::string& mapUrl, const std::string& mapBlurUrl, bool isTower) {
  text_level->SetNumber(chapterId);
  LoadStagePicture(*img_battle, mapUrl);
  LoadStagePicture(*Bg, mapBlurUrl);
  // The list is rebuilt from nothing, or each refresh would add its icons to the old ones.
  content->DestroyChildren();
  EnemyIconItem::ListEnemies(Stage(), chapterId, isTower, [this]() -> EnemyIconItem& {
    return enemyIconItem->Instantiate<EnemyIconItem>(*content);
  });
}

void BattleSlot::ShowBestStep(int step) { text_progress->SetText(Translate("UI/ExploreLimit", step, Length())); }

void BattleSlot::ShowStep(const std::string& placeName) {
  text_chapter_info->SetText(fmt::format("{}({}/{})", placeName, level, Length()));
}

// At normal speed the sign grows for 0.35 seconds, at double speed for 0.175. It starts from scale
// 0 on each play, because the last one left it at 1, and OutBack swells it a little past full size
// before it settles.
void BattleSlot::PlayIntro() {
  constexpr float kGrowingShare = 0.35f;
  startFight->SetActive(true);
  startFight->SetScale(0);
  Tweens::Scale(*this, *startFight, 1, kGrowingShare * kIntroSeconds / Speed()).Easing(Ease::OutBack);
}

void BattleSlot::OnClickedSelectHeroButton() {
  UIExtension::OpenPopup("SelectHeroUIForm", SelectHeroUIFormData{index});
  PlaySoundOf(&DRMusic::Buttom);
}

// Nothing here watches IsBusy, so this has to be called again whenever its answer may have
// changed.
void BattleSlot::ShowHeroIsKept() const { m_btnSelectHero->SetEnabled(!IsBusy()); }

void BattleSlot::UpdateHeroHeadIcon() {
  const bool hasHero = characterId > 0;
  m_noHero->SetActive(!hasHero);
  m_imgHeadIcon->SetActive(hasHero);
  m_imgHero->SetActive(hasHero);
  // Id 0 stands for no hero, so the pictures are looked up only for a real one.
  if (hasHero) {
    m_imgHeadIcon->SetSprite(HeroHead(characterId));
    m_imgHero->SetSprite(GameEntry::Icon->GetSprite("character", RowOf<DRCharacter>(characterId).Avatar));
  }
  // Stored for an empty slot as well, so that taking a hero away is remembered too.
  BattleData::StoreHero(index, characterId);
}

}  // namespace Lumenfall
