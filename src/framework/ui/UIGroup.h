#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UIFormLogic.h"

namespace Lumenfall {

// Sits on the node that holds a group's forms.
class UIGroupHelperBase : public Behaviour {
 public:
  virtual void SetDepth(int /*depth*/) {}
};

// A stack of open forms.
class UIGroup {
 public:
  UIGroup(std::string name, int depth, UIGroupHelperBase& helper);

  const std::string& Name() const { return m_name; }
  int Depth() const { return m_depth; }

  // Lowest first.
  const std::vector<Handle<UIFormLogic>>& Forms() const { return m_forms; }
  bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }
  // The topmost of that asset, or null.
  UIFormLogic* GetUIForm(std::string_view assetName) const;

 private:
  friend class UIComponent;

  void PutOnTop(UIFormLogic& form);
  void Remove(UIFormLogic& form);
  void Refresh();
  bool MakeNextCall();
  void Update(float seconds);

  std::string m_name;
  int m_depth;
  Handle<Node> m_node;
  std::vector<Handle<UIFormLogic>> m_forms;
  // Kept between frames only for its memory.
  std::vector<Handle<UIFormLogic>> m_updating;
};

}  // namespace Lumenfall
