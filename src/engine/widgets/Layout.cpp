/*
 * Arranges a node's active children in a line or a grid, and can size the node to them. A line has
 * to size its members before it can total them, while a grid gets its total from the cell size and
 * the count. MakeRoomFor then fits the node and gives the content's corner, from which Put places
 * each member. Setters only mark the layout dirty.
 */
#include "engine/widgets/Layout.h"

#include "engine/widgets/WidgetFields.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(HorizontalLayout);
LUMENFALL_BEHAVIOUR(VerticalLayout);
LUMENFALL_BEHAVIOUR(GridLayout);

void LayoutGroup::Bind(Fields& field) {
  field("spacing", m_spacing);
  field("padding", m_padding);
  field("fit", m_fit);
  field("align", m_align);
  field("valign", m_verticalAlign);
}

void LayoutGroup::OnEnabled() { GetNode().MarkLayoutDirty(); }

NaturalSize LayoutGroup::GetNaturalSize() const { return {{}, Fits(m_fit, 0), Fits(m_fit, 1)}; }

void LayoutGroup::SetPadding(Insets padding) {
  m_padding = padding;
  GetNode().MarkLayoutDirty();
}

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members = GetNode().Children();
  std::erase_if(members, [](const Node* child) { return !child->Active() || child->IgnoresLayout(); });
  return members;
}

Vec2 LayoutGroup::Room() const {
  return GetNode().Size() - Vec2{m_padding.left + m_padding.right, m_padding.top + m_padding.bottom};
}

float LayoutGroup::Share(int axis) const { return LeadingShare(axis == 0 ? m_align : m_verticalAlign); }

Vec2 LayoutGroup::MakeRoomFor(Vec2 content) {
  // Size less Room is the padding, added back here. Room is asked again below because the fit may
  // have changed it: 100 of room around 60 of centred content leaves 20 in front.
  FitToContent(GetNode(), m_fit, content + GetNode().Size() - Room());
  return Vec2{m_padding.left, m_padding.top} + (Room() - content) * Vec2{Share(0), Share(1)};
}

void LayoutGroup::Put(Node& member, Vec2 fromTopLeft) {
  const Rect area = member.Parent()->LocalRect();
  const Rect rect = member.LocalRect();
  // Local y grows upward but fromTopLeft.y downward. Taking off the member's own edges puts its
  // corner, not its origin, on the spot.
  member.SetLocalPosition({area.min.x + fromTopLeft.x - rect.min.x, area.max.y - fromTopLeft.y - rect.max.y});
}

void LineLayout::Arrange() {
  const int across = 1 - m_axis;
  const std::vector<Node*> members = Members();
  Vec2 content;
  for (Node* member : members) {
    const bool stretched = member->AnchorMin()[across] != member->AnchorMax()[across];
    Vec2 size = member->Size();
    if (stretched) size[across] = Room()[across];
    member->SetSize(size);
    // A member's own layout may resize it, so it runs before the size is counted.
    member->UpdateLayout();
    // Spacing goes between members only: three of 50 with a spacing of 10 make 170.
    content[m_axis] += member->Size()[m_axis] + (member == members.front() ? 0 : m_spacing[m_axis]);
    content[across] = std::max(content[across], member->Size()[across]);
  }
  Vec2 next = MakeRoomFor(content);
  for (Node* member : members) {
    Vec2 place = next;
    place[across] += (content[across] - member->Size()[across]) * Share(across);
    Put(*member, place);
    next[m_axis] += member->Size()[m_axis] + m_spacing[m_axis];
  }
}

void GridLayout::Bind(Fields& field) {
  LayoutGroup::Bind(field);
  field("cell", m_cell);
  field("columns", m_columns);
}

void GridLayout::SetColumns(int columns) {
  m_columns = columns;
  GetNode().MarkLayoutDirty();
}

void GridLayout::Arrange() {
  const std::vector<Node*> members = Members();
  const int count = static_cast<int>(members.size());
  const Vec2 pitch = m_cell + m_spacing;
  // The last column needs no spacing, so one is added to the room: 320 with cells of 100 and a
  // spacing of 10 gives 330 / 110, 3 columns. At least 1 keeps the division below valid.
  const int columns = m_columns > 0 ? m_columns : std::max(Truncate((Room().x + m_spacing.x) / pitch.x), 1);
  const int rows = (count + columns - 1) / columns;
  // Without members there are 0 rows, and the height would be minus one spacing.
  const Vec2 origin = MakeRoomFor({columns * pitch.x - m_spacing.x, std::max(rows * pitch.y - m_spacing.y, 0.0f)});
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    members[i]->SetSize(m_cell);
    Put(*members[i], origin + Vec2{static_cast<float>(i % columns), static_cast<float>(row)} * pitch);
  }
}

}  // namespace Lumenfall
