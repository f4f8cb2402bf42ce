#include "framework/ui/UIGroup.h"

#include <ranges>
#include <utility>

#include "engine/scene/Node.h"

namespace Lumenfall {

UIGroup::UIGroup(std::string name, int depth, UIGroupHelperBase& helper)
    : m_name(std::move(name)), m_depth(depth), m_node(&helper.GetNode()) {
  helper.SetDepth(depth);
}

UIFormLogic* UIGroup::GetUIForm(std::string_view assetName) const {
  for (UIFormLogic* form : m_forms | std::views::reverse) {
    if (form && form->m_assetName == assetName) return form;
  }
  return nullptr;
}

void UIGroup::PutOnTop(UIFormLogic& form) {
  Remove(form);
  m_forms.emplace_back(&form);
  form.m_group = this;
  form.GetNode().SetParent(*m_node);
}

void UIGroup::Remove(UIFormLogic& form) {
  std::erase_if(m_forms, [&](const UIFormLogic* other) { return other == &form; });
  form.m_group = nullptr;
}

// One call at a time, looking at the stack afresh after each: any of them may open or close forms.
void UIGroup::Refresh() {
  while (MakeNextCall()) {
  }
}

// Finds the topmost form that has not been told of its situation, and tells it one thing.
bool UIGroup::MakeNextCall() {
  std::erase_if(m_forms, [](const UIFormLogic* form) { return !form; });
  const int count = static_cast<int>(m_forms.size());
  bool paused = false;
  for (int place = count; place > 0; --place) {
    UIFormLogic& form = *m_forms[place - 1];
    const bool covered = place < count;
    if (form.m_opening) continue;

    if (std::exchange(form.m_depthInGroup, place) != place) {
      form.OnDepthChanged(m_depth, place);
    } else if (std::exchange(form.m_paused, paused) != paused) {
      paused ? form.OnPause() : form.OnResume();
    } else if (std::exchange(form.m_covered, covered) != covered) {
      covered ? form.OnCover() : form.OnReveal();
    } else {
      paused = paused || form.m_pausesCovered;
      continue;
    }
    return true;
  }
  return false;
}

void UIGroup::Update(float seconds) {
  // A copy, since a form may close itself or others.
  m_updating = m_forms;
  for (UIFormLogic* form : m_updating) {
    if (form && form->IsOpen() && !form->m_paused) form->OnUpdate(seconds, seconds);
  }
}

}  // namespace Lumenfall
