/*
 * Opens, closes and reuses UI forms. OpenUIForm files an Opening under a serial id and requests
 * the template; FinishOpening then takes a kept form or instantiates one, puts it on its group's
 * stack and lets Refresh make the calls that follow. A closed form waits in m_closed until
 * RecycleClosed moves it to m_kept, where TakeKept finds it by asset name. Form callbacks may call
 * back into this class, so whether a form is still open is checked again after some of them.
 */
#include "framework/ui/UIComponent.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "framework/resource/ResourceComponent.h"

namespace Lumenfall {

UIGroup* UIComponent::GetUIGroup(std::string_view name) {
  const auto found = std::ranges::find(m_groups, name, &UIGroup::Name);
  return found == m_groups.end() ? nullptr : &*found;
}

int UIComponent::OpenUIForm(const std::string& assetName, std::string_view groupName, int priority,
                            bool pauseCoveredUIForm, std::any userData) {
  UIGroup* group = GetUIGroup(groupName);
  if (!group) throw std::logic_error(fmt::format("There is no UI group '{}' to open '{}' in.", groupName, assetName));
  const int serialId = ++m_lastSerialId;
  // The Opening points at its group, which stays valid because adding to the end of a deque does
  // not move its elements.
  m_loading.emplace(serialId, Opening{assetName, group, pauseCoveredUIForm, std::move(userData)});
  Require<ResourceComponent>().LoadTemplate(
      this, assetName, priority, [this, serialId](const TemplateRef& source) { FinishOpening(serialId, *source); },
      [this, serialId](const std::string& error) { FailOpening(serialId, error); });
  return serialId;
}

void UIComponent::FinishOpening(int serialId, const Template& source) {
  // This comes first so that a form closed earlier in the frame can be reused at once, and because
  // an OnRecycle may call off this very opening, which the next check then notices.
  RecycleClosed();
  if (!m_loading.contains(serialId)) return;
  // A copy, since the entry is erased below while its data is still needed.
  const Opening opening = m_loading.at(serialId);

  UIFormLogic* form = TakeKept(opening.assetName);
  const bool isNew = !form;
  if (isNew) {
    Node& node = source.Instantiate(*opening.group->m_node);
    form = node.Get<UIFormLogic>();
    if (!form) {
      node.Destroy();
      return FailOpening(serialId, "its root has no form behaviour");
    }
  }
  // Not earlier, because FailOpening needs the entry for its message.
  m_loading.erase(serialId);

  form->m_assetName = opening.assetName;
  form->m_serialId = serialId;
  form->m_pausesCovered = opening.pausesCovered;
  // Places start at 1, so 0 together with paused and covered makes Refresh report everything: a
  // lone form gets OnDepthChanged with place 1, then OnResume, then OnReveal. Until m_opening is
  // cleared, a Refresh from within OnInit or OnOpen passes over this form.
  form->m_depthInGroup = 0;
  form->m_paused = form->m_covered = form->m_opening = true;
  opening.group->PutOnTop(*form);
  if (isNew) form->OnInit(opening.userData);
  // OnInit may have closed the form already.
  if (form->IsOpen()) form->OnOpen(opening.userData);
  form->m_opening = false;
  opening.group->Refresh();
}

void UIComponent::FailOpening(int serialId, std::string_view reason) {
  if (const auto failed = m_loading.extract(serialId)) {
    Log::Error("Can not open UI form '{}': {}", failed.mapped().assetName, reason);
  }
}

UIFormLogic* UIComponent::TakeKept(std::string_view assetName) {
  const auto found =
      std::ranges::find_if(m_kept, [&](const UIFormLogic* form) { return form && form->m_assetName == assetName; });
  if (found == m_kept.end()) return nullptr;
  UIFormLogic* form = *found;
  m_kept.erase(found);
  return form;
}

void UIComponent::CloseUIForm(UIFormLogic& form, const std::any& userData) {
  UIGroup* group = form.m_group;
  if (!group) return;
  // Clears m_group before OnClose runs, so a nested call to close the same form returns at once.
  group->Remove(form);
  form.OnClose(false, userData);
  // Only queued, so OnRecycle does not run while the code that closed the form may still be using
  // it.
  m_closed.emplace_back(&form);
  group->Refresh();
}

void UIComponent::CloseUIForm(int serialId) {
  m_loading.erase(serialId);
  if (UIFormLogic* form = GetUIForm(serialId)) CloseUIForm(*form);
}

void UIComponent::RefocusUIForm(UIFormLogic& form, const std::any& userData) {
  UIGroup* group = form.m_group;
  if (!group) return;
  group->PutOnTop(form);
  group->Refresh();
  if (form.IsOpen()) form.OnRefocus(userData);
}

void UIComponent::RecycleClosed() {
  // The list is emptied before the walk: a form closed by an OnRecycle lands in the fresh list and
  // waits for the next run.
  for (UIFormLogic* form : std::exchange(m_closed, {})) {
    if (!form) continue;
    form->OnRecycle();
    m_kept.emplace_back(form);
  }
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
  return std::ranges::any_of(m_loading, [&](const auto& entry) { return entry.second.assetName == assetName; });
}

UIFormLogic* UIComponent::GetUIForm(std::string_view assetName) const {
  for (const UIGroup& group : m_groups) {
    if (UIFormLogic* form = group.GetUIForm(assetName)) return form;
  }
  return nullptr;
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const {
  const auto forms = GetAllLoadedUIForms();
  const auto found = std::ranges::find(forms, serialId, &UIFormLogic::SerialId);
  return found == forms.end() ? nullptr : *found;
}

std::vector<UIFormLogic*> UIComponent::GetAllLoadedUIForms() const {
  std::vector<UIFormLogic*> forms;
  for (const UIGroup& group : m_groups) {
    for (UIFormLogic* form : group.Forms()) {
      if (form) forms.push_back(form);
    }
  }
  return forms;
}

void UIComponent::Update() {
  RecycleClosed();
  for (UIGroup& group : m_groups) group.Update(DeltaTime());
}

}  // namespace Lumenfall
