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

  void SetDepth(int depth) override { m_CachedCanvas->SetSortingOrder(depth * DepthFactor); }

 private:
  Handle<Canvas> m_CachedCanvas;
};

}  // namespace Lumenfall
