#pragma once

#include <any>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/Template.h"
#include "framework/FrameworkComponent.h"
#include "framework/ui/UIGroup.h"

namespace Lumenfall {

// The form manager. Forms are named by their template's asset path.
class UIComponent : public FrameworkComponent {
 public:
  // Set while the main view slides from one page to another.
  bool Tweening = false;

  template <class Helper = UIGroupHelperBase>
  UIGroup& AddUIGroup(const std::string& name, int depth) {
    return m_groups.emplace_back(name, depth, GetNode().AddChild(name).Add<Helper>());
  }
  // Null for an unknown name.
  UIGroup* GetUIGroup(std::string_view name);

  // Gives the opening's serial id. The form is loading until a later frame and then opens, whether it is new or
  // reused; if it cannot, the reason is logged as an error. An unknown group throws.
  int OpenUIForm(const std::string& assetName, std::string_view groupName, int priority, bool pauseCoveredUIForm,
                 std::any userData = {});
  // Closing a form that is not open does nothing.
  void CloseUIForm(UIFormLogic& form, const std::any& userData = {});
  // Also calls off an opening that is still loading.
  void CloseUIForm(int serialId);
  // Brings an open form to the top of its group.
  void RefocusUIForm(UIFormLogic& form, const std::any& userData = {});

  bool IsLoadingUIForm(std::string_view assetName) const;
  bool IsLoadingAnyUIForm() const { return !m_loading.empty(); }
  bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
  // Null unless it is open.
  UIFormLogic* GetUIForm(std::string_view assetName) const;
  UIFormLogic* GetUIForm(int serialId) const;
  // Group by group, lowest form first.
  std::vector<UIFormLogic*> GetAllLoadedUIForms() const;

  void Update() override;

 private:
  struct Opening {
    std::string assetName;
    UIGroup* group;
    bool pausesCovered;
    std::any userData;
  };

  void FinishOpening(int serialId, const Template& source);
  void FailOpening(int serialId, std::string_view reason);
  UIFormLogic* TakeKept(std::string_view assetName);
  void RecycleClosed();

  std::deque<UIGroup> m_groups;
  std::map<int, Opening> m_loading;
  std::vector<Handle<UIFormLogic>> m_closed;
  std::vector<Handle<UIFormLogic>> m_kept;
  int m_lastSerialId = 0;
};

}  // namespace Lumenfall
