/*
 * Tells a story in lines that fade in one after another, and then lets a tap end it. Start blocks
 * the button; Init, which MainView calls on the first launch, sets the lines and their delays and
 * frees the button when the last line's time is up.
 */
#include "ui/main/StoryView.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "engine/time/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "framework/localization/Translate.h"
#include "shell/analytics/StatUtil.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(StoryView);

void StoryView::Bind(Fields& field) {
  Behaviour::Bind(field);
  field("button", button);
  field("text_click", text_click);
  field("text1", text1);
}

void StoryView::Start() {
  button->SetInteractable(false);
  button->Clicked.Connect(this, &StoryView::Close);
}

void StoryView::Init() {
  const std::string story = Translate("UI/Story");
  Log::Info("{}", story);
  int shown = 0;
  bool first = true;
  for (const std::string_view piece : Split(story, '\\')) {
    Text* line = text1.Get();
    // The first piece uses text1 itself, and each later one a copy under the same parent.
    if (!std::exchange(first, false)) line = &text1->GetNode().Clone(*text1->GetNode().Parent()).Require<Text>();
    line->SetText(piece);
    // An empty piece leaves a blank line but takes no turn: a text, a blank and a text fade in at
    // 0 and 1.3 seconds, and the tap works from 2.6.
    if (piece.empty()) continue;
    Tweens::Fade(*this, *line, 1, kFadeSeconds).Easing(Ease::Linear).Delay(kLineDelay * static_cast<float>(shown++));
  }
  Invoke(kLineDelay * static_cast<float>(shown), [this] {
    button->SetInteractable(true);
    Tweens::Fade(*this, *text_click, 1, kFadeSeconds).Easing(Ease::Linear).Loops(kForever, Loop::Yoyo);
  });
}

void StoryView::Close() {
  // The parent goes with the story, so after Destroy no member may be used; the static call needs
  // none.
  Node& node = GetNode();
  (node.Parent() ? *node.Parent() : node).Destroy();
  StatUtil::onEvent("NewGuide_1.5");
}

}  // namespace Lumenfall
