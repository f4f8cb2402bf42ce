/*
 * Lists the heroes that can be recruited and turns a tap on one into a request to hire. The form
 * fills itself on opening, one CallHeroItem per hero; a tapped row sends RequestCallHeroEventArgs,
 * and the form closes on hearing it. The hiring itself is left to whoever else handles that
 * message. During the recruit step of the guide, both the opening and the choice also ask for the
 * tutorial window to close.
 */
#include <algorithm>

#include "battle/views/popups/HeroList.h"
#include "data/CacheDataTableComponent.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "framework/event/EventComponent.h"
#include "framework/localization/Translate.h"
#include "framework/save/SettingComponent.h"
#include "screens/hero/CallHeroUIFormData.h"
#include "shell/messages/HeroMessages.h"
#include "shell/messages/MainViewMessages.h"
#include "state/character/CharacterComponent.h"
#include "ui/guide/GuideStage.h"

namespace Lumenfall {
namespace {

bool GuideAsksForARecruit() { return GuideStage::Is(GuideStage::kRecruit); }

}  // namespace

class CallHeroItem : public HeroListItem {
 public:
  void Bind(Fields& field) override {
    HeroListItem::Bind(field);
    field("m_txtDescription", m_txtDescription);
  }

  // Which hero cell asked makes no difference.
  void SetData(int /*characterFileIndex*/, int characterId) {
    // An id without a table row gives null, and the description is then blanked so that no earlier
    // text remains.
    const DRCharacter* row = SetHero(characterId);
    m_txtDescription->SetText(row ? Translate(row->Desc) : "");
  }

 private:
  void OnClickedSelectedButton() override {
    if (CharacterId) GameEntry::Event->FireNow(this, RequestCallHeroEventArgs::Create(this, *CharacterId));
    // Outside the guide's recruit step, the request is all a tap does.
    if (!GuideAsksForARecruit()) return;
    // With a hero, the player earns gold while away.
    GameEntry::Setting->SetInt("OffLine", 1);
    GameEntry::Event->Fire(this, RequestCloseTutorialUIFromEventArgs::Create(this));
  }

  Handle<Text> m_txtDescription;
};

// Offers, at no cost, the heroes whose chapter has been reached and who are not hired yet.
class CallHeroUIForm : public HeroListForm {
 public:
  void OnOpen(const std::any& userData) override {
    HeroListForm::OnOpen(userData);
    GameEntry::Event->Subscribe<RequestCallHeroEventArgs>(WhileOpen(), [this] { Close(); });
    // Opened with any other kind of data, the form stays without rows.
    if (const auto* data = std::any_cast<CallHeroUIFormData>(&userData)) UpdateUIData(data->CharacterFieldIndex);
    if (GuideAsksForARecruit()) GameEntry::Event->FireNow(this, RequestCloseTutorialUIFromEventArgs::Create(this));
  }

 private:
  bool StretchesOnResume() const override { return true; }
  void UnspawnRows() override { GameEntry::MyItem->UnspawnAll<CallHeroItem>(); }

  void UpdateUIData(int cell) {
    const CharacterComponent& heroes = *GameEntry::Character;
    for (const DRCharacter& row : GameEntry::MyCDT->Character) {
      const bool hired = std::ranges::count(heroes.GetAllCharacterId(), row.Id()) > 0;
      // Reaching the chapter is enough here: a hero with AppearFieldId 3 is offered from stage 3
      // on. Each row gets the same `cell`, the one the form was opened for.
      if (!hired && row.AppearFieldId <= heroes.GetMaxDeblockedStage()) AddRow<CallHeroItem>(cell, row.Id());
    }
  }
};

LUMENFALL_BEHAVIOUR(CallHeroItem);
LUMENFALL_BEHAVIOUR(CallHeroUIForm);

}  // namespace Lumenfall
