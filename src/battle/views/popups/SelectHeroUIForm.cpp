/*
 * Lists the idle heroes for one battle slot and announces the one picked. The form gets the slot
 * number in its open data and builds a row for each hero that qualifies. A click on a row fires
 * the choice, which the form itself listens to in order to close, while the battle slots take or
 * give up the hero. On closing, the form asks the slots to refresh their head icons.
 */
#include "battle/BattleRecords.h"
#include "battle/views/popups/BattlePopupData.h"
#include "battle/views/popups/HeroList.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/Translate.h"
#include "shell/messages/BagMessages.h"
#include "shell/messages/BattleMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

bool GuideAsksForAHero() { return GuideStage::Is(GuideStage::kChooseHero); }

}  // namespace

class SelectHeroItem : public HeroListItem {
 public:
  void Bind(Fields& field) override {
    HeroListItem::Bind(field);
    field("m_txtRank", m_txtRank);
    field("m_imgPower", m_imgPower);
    field("m_txtPower", m_txtPower);
  }

  void SetData(int battleSceneId, int characterId) {
    BattleSceneId = battleSceneId;
    SetHero(characterId);
    const CharacterData* hero = GameEntry::Character->Get(characterId);
    if (!hero) return;
    m_txtRank->SetText(Translate("Character/Level", hero->level));
    // 3 of 4 power fills 0.75, where integer division would give 0.
    m_imgPower->SetFillAmount(static_cast<float>(hero->power) / static_cast<float>(hero->maxPower));
    m_txtPower->SetText(fmt::format("{}/{}", hero->power, hero->maxPower));
  }

 private:
  void OnClickedSelectedButton() override {
    EventComponent& events = *GameEntry::Event;
    // Firing this closes the form, which clears CharacterId, so the id is read first and not used
    // afterwards.
    if (CharacterId)
      events.FireNow(this, RequestSelectHeroGoToBattleEventArgs::Create(this, BattleSceneId, *CharacterId));
    if (GuideAsksForAHero()) events.FireNow(this, RequestCloseTutorialUIFromEventArgs::Create(this));
  }

  Handle<Text> m_txtRank;
  Handle<Image> m_imgPower;
  Handle<Text> m_txtPower;
  int BattleSceneId = 0;
};

// Offers a slot the idle heroes, but for the one that it has.
class SelectHeroUIForm : public HeroListForm {
 public:
  void OnOpen(const std::any& userData) override {
    HeroListForm::OnOpen(userData);
    GameEntry::Event->Subscribe<RequestSelectHeroGoToBattleEventArgs>(WhileOpen(), [this] { Close(); });
    // With open data of another type the cast gives null, no row is added and the empty-list
    // notice stays.
    if (const auto* data = std::any_cast<SelectHeroUIFormData>(&userData)) UpdateUIData(data->BattleSceneId);
    if (GuideAsksForAHero()) GameEntry::Event->Fire(this, RequestCloseTutorialUIFromEventArgs::Create(this));
  }

  void OnClose(bool isShutdown, const std::any& userData) override {
    GameEntry::Event->Fire(this, RequestUpdateUIDataEventArgs::Create(this));
    HeroListForm::OnClose(isShutdown, userData);
  }

 private:
  void UnspawnRows() override { GameEntry::MyItem->UnspawnAll<SelectHeroItem>(); }

  void UpdateUIData(int slot) {
    const int seated = BattleData::HeroIn(slot);
    for (const int id : GameEntry::Character->GetAllCharacterId()) {
      const CharacterData* hero = GameEntry::Character->Get(id);
      // A busy slot's hero has state 1, written by BattleSlot::UpdateHeroState. A hero sitting in
      // another idle slot is still offered; that slot lets go of it when the choice is fired.
      if (hero && hero->state == 0 && id != seated) AddRow<SelectHeroItem>(slot, id);
    }
  }
};

LUMENFALL_BEHAVIOUR(SelectHeroItem);
LUMENFALL_BEHAVIOUR(SelectHeroUIForm);

}  // namespace Lumenfall
