#pragma once

#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "framework/ui/UIGroup.h"

namespace Lumenfall {

// Gives a group of forms a canvas at the group's depth.
class UGuiGroupHelper : public UIGroupHelperBase {
 public:
  static constexpr int DepthFactor = 1;

  void OnCreated() override {
    m_CachedCanvas = &GetNode().GetOrAdd<Canvas>();
    GetNode().StretchOverParent();
  }

  // Once more on its first frame, when the parent has its final size.
  void Start() override {
    m_CachedCanvas->SetSortingOrder(m_Depth * DepthFactor);
    GetNode().StretchOverParent();
  }

  void SetDepth(int depth) override {
    m_Depth = depth;
    m_CachedCanvas->SetSortingOrder(m_Depth * DepthFactor);
  }

 private:
  int m_Depth = 0;
  Handle<Canvas> m_CachedCanvas;
};

}  // namespace Lumenfall
