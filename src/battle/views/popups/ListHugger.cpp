#include <algorithm>
#include <cmath>

#include "engine/scene/Fields.h"
#include "engine/widgets/ScrollView.h"

namespace Lumenfall {

// Sits on a list that is stretched inside a frame, and keeps the frame as tall as the list's rows need. From `tallest`
// on the list scrolls.
class ListHugger : public Behaviour {
 public:
  void Bind(Fields& field) override {
    field("frame", m_frame);
    field("tallest", m_tallest);
  }

  void OnCreated() override { m_list = &GetNode().Require<ScrollView>(); }
  void OnEnabled() override { m_list->ScrollToStart(); }

  void LateUpdate() override {
    Node& rows = m_list->Content();
    rows.UpdateLayout();
    const float missing = std::min(rows.Size().y, m_tallest) - GetNode().Size().y;
    if (std::abs(missing) >= 1) m_frame->SetHeight(m_frame->Size().y + missing);
  }

 private:
  Handle<Node> m_frame;
  Handle<ScrollView> m_list;
  float m_tallest = 900;
};

LUMENFALL_BEHAVIOUR(ListHugger);

}  // namespace Lumenfall
