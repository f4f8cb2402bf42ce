// Behaviours that a template gives a node to fit it to the screen or to lay its row out again.

#include "engine/scene/Fields.h"
#include "engine/widgets/Layout.h"

namespace Lumenfall {

enum class RectAxis { Horizontal, Vertical };

inline EnumNames<RectAxis> NamesOf(RectAxis) {
  return {{"horizontal", RectAxis::Horizontal}, {"vertical", RectAxis::Vertical}};
}

namespace {

void SetSizeAlong(Node& node, RectAxis axis, float size) {
  axis == RectAxis::Horizontal ? node.SetWidth(size) : node.SetHeight(size);
}

}  // namespace

// Every frame: a fixed size along one axis, and along the other the parent's height less a margin.
class AutoResizeUI : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("ps", ps);
    field("h_axis", h_axis);
    field("v_axis", v_axis);
    field("anchored", anchored);
    field("h_size", h_size);
    field("v_size", v_size);
  }

  void Update() override {
    Node& node = GetNode();
    parentH = node.Parent() ? node.Parent()->Size().y : 0;
    sz = node.SizeDelta();
    SetSizeAlong(node, h_axis, h_size);
    SetSizeAlong(node, v_axis, parentH - v_size);
    node.SetPivot(anchored);
    node.SetLocalPosition(ps);
  }

  // It has nothing to put right that the next frame does not.
  void ResetSize() {}

 private:
  Vec2 sz;
  Vec2 ps;
  RectAxis h_axis = RectAxis::Horizontal;
  RectAxis v_axis = RectAxis::Vertical;
  Vec2 anchored{0.5f, 0.5f};
  float h_size = 0;
  float v_size = 0;
  float parentH = 0;
};

// Covers its parent when it starts, and once more a frame later, after the parent has found its own size.
class ResetUISize : public Behaviour {
 public:
  void Start() override { StartRoutine(StretchTwice()); }
  void ResetSize() { GetNode().StretchOverParent(); }

 private:
  Routine StretchTwice() {
    ResetSize();
    co_await NextFrame();
    ResetSize();
  }
};

// Lays its row out again every frame, for rows whose members change size by themselves.
class RefershLayout : public Behaviour {
 public:
  void Bind(Fields& field) override { field.Optional("m_hlg", m_hlg); }
  void OnCreated() override {
    if (!m_hlg) m_hlg = GetNode().Get<HorizontalLayout>();
  }

  void OnEnabled() override {
    if (!m_hlg) return;
    Refresh();
    StopAllRoutines();
    StartRoutine(RefreshNextFrame());
  }
  void Update() override { Refresh(); }

 private:
  void Refresh() {
    if (m_hlg) m_hlg->GetNode().MarkLayoutDirty();
  }
  Routine RefreshNextFrame() {
    co_await NextFrame();
    Refresh();
  }

  Handle<HorizontalLayout> m_hlg;
};

LUMENFALL_BEHAVIOUR(AutoResizeUI);
LUMENFALL_BEHAVIOUR(ResetUISize);
LUMENFALL_BEHAVIOUR(RefershLayout);

}  // namespace Lumenfall
