#pragma once

#include <vector>

#include "engine/widgets/Widget.h"

namespace Lumenfall {

// Places the children that are switched on, and can size its node to them.
class LayoutGroup : public Widget {
 public:
  void Bind(Fields& field) override;
  void OnEnabled() override;
  NaturalSize GetNaturalSize() const override;

  Insets Padding() const { return m_padding; }
  void SetPadding(Insets padding);

 protected:
  std::vector<Node*> Members() const;
  // The node's size without its padding.
  Vec2 Room() const;
  // Fits the node to content of this size, and gives the content's offset from the top left corner.
  Vec2 MakeRoomFor(Vec2 content);
  // The share of spare room that comes before a member.
  float Share(int axis) const;
  static void Put(Node& member, Vec2 fromTopLeft);

  Vec2 m_spacing;

 private:
  Insets m_padding;
  Fit m_fit = Fit::None;
  Align m_align = Align::Center;
  Align m_verticalAlign = Align::Center;
};

// A row or a column. A member that is stretched across it stays so, inside the padding.
class LineLayout : public LayoutGroup {
 public:
  void Arrange() override;

 protected:
  explicit LineLayout(int axis) : m_axis(axis) {}

 private:
  int m_axis;
};

class HorizontalLayout : public LineLayout {
 public:
  HorizontalLayout() : LineLayout(0) {}
};

class VerticalLayout : public LineLayout {
 public:
  VerticalLayout() : LineLayout(1) {}
};

// Rows of equal cells, filled from the top left.
class GridLayout : public LayoutGroup {
 public:
  void Bind(Fields& field) override;
  void Arrange() override;

  // 0 takes as many as fit.
  void SetColumns(int columns);

 private:
  Vec2 m_cell{100, 100};
  int m_columns = 0;
};

}  // namespace Lumenfall
