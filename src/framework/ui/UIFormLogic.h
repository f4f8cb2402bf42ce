#pragma once

#include <any>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class UIGroup;

// The behaviour on the root of a form's template. An override runs its base's too.
//
// An opening is OnInit (only for a new object), OnOpen, OnDepthChanged, OnResume, OnReveal. A closing is OnClose, and
// then, once the closing call is over, OnRecycle; the hidden object is then kept for the next opening. A form may open
// and close forms, itself included, from any of these.
class UIFormLogic : public Behaviour {
 public:
  virtual void OnInit(const std::any& /*userData*/) {}
  virtual void OnRecycle() {}
  virtual void OnOpen(const std::any& /*userData*/) { InternalSetVisible(true); }
  virtual void OnClose(bool /*isShutdown*/, const std::any& /*userData*/) { InternalSetVisible(false); }
  virtual void OnPause() { InternalSetVisible(false); }
  virtual void OnResume() { InternalSetVisible(true); }
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const std::any& /*userData*/) {}
  // Every frame while it is open and not paused.
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  // The lowest form of a group has place 1.
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}
  // Once the form is closed it stays hidden, even if the override that closed it goes on to run its base's.
  virtual void InternalSetVisible(bool visible) { SetActive(visible && IsOpen()); }

  bool IsOpen() const { return m_group != nullptr; }
  // Of the latest opening.
  int SerialId() const { return m_serialId; }

 private:
  friend class UIComponent;
  friend class UIGroup;

  UIGroup* m_group = nullptr;
  std::string m_assetName;
  int m_serialId = 0;
  int m_depthInGroup = 0;
  bool m_opening = false;
  bool m_pausesCovered = false;
  bool m_paused = true;
  bool m_covered = true;
};

}  // namespace Lumenfall
