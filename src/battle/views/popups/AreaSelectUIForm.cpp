/*
 * Builds the list of chapters anew on each opening by cloning a pattern item, and hands every item
 * the asker's data so that a choice reaches the right slot. A choice comes back as an event that
 * closes the form.
 */
#include <algorithm>

#include "battle/views/popups/AreaItem.h"
#include "data/CacheDataTableComponent.h"
#include "engine/scene/Fields.h"
#include "framework/event/EventComponent.h"
#include "shell/GameEntry.h"
#include "shell/messages/BattleMessages.h"
#include "state/character/CharacterComponent.h"
#include "ui/form/PopupForm.h"

namespace Lumenfall {

// The chapter picker: every chapter that any hero has reached, latest first, but for the one that the slot shows.
class AreaSelectUIForm : public PopupForm {
 public:
  void Bind(Fields& field) override {
    PopupForm::Bind(field);
    field("areaItem", areaItem);
    field("content", content);
    field("Tips", Tips);
  }

  void OnOpen(const std::any& userData) override {
    PopupForm::OnOpen(userData);
    const auto* asker = std::any_cast<ChapterModel>(&userData);
    if (!asker) return;
    GameEntry::Event->Subscribe<RequestCloseAreaUIFormEventArgs>(WhileOpen(), [this] { Close(); });

    const int reached = GameEntry::Character->GetMaxDeblockedStage();
    Tips->SetActive(reached < 2);
    // Progress may run past the last stage row, hence the cap. With 5 reached, 4 rows and chapter
    // 3 in the slot, the list is 4, 2, 1.
    for (int chapter = std::min(reached, GameEntry::MyCDT->Stage.Count()); chapter >= 1; --chapter) {
      if (chapter != asker->chapterId) CloneShown(*areaItem, *content).DRStageInfo(chapter - 1, *asker);
    }
  }

  void OnClose(bool isShutdown, const std::any& userData) override {
    // Everything under the content node goes, so the pattern item must lie outside it.
    content->DestroyChildren();
    PopupForm::OnClose(isShutdown, userData);
  }

 private:
  Handle<AreaItem> areaItem;
  Handle<Node> content;
  Handle<Node> Tips;
};

LUMENFALL_BEHAVIOUR(AreaSelectUIForm);

}  // namespace Lumenfall
