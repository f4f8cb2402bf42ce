#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace Lumenfall {

class Painter;

// How a node is seen. A walk of the tree hands it from parent to child.
struct View {
  Transform toWorld;
  // The node's rectangle in its own coordinates.
  Rect rect;
  // Nothing is drawn or hit outside `clip` or inside `hole`; both are in world coordinates.
  Rect clip;
  Rect hole;
  Color tint;
  bool grey = false;
  bool catchesPointer = true;
  int sortingOrder = 0;
};

// The size that a widget gives its node on an axis where the template gives none.
struct NaturalSize {
  std::optional<Vec2> picture;
  bool fitsWidth = false;
  bool fitsHeight = false;
};

// A behaviour that takes part in drawing or layout, for as long as it is enabled.
class Widget : public Behaviour {
 public:
  // Changes how its node and all below it are seen.
  virtual void Modify(View&) const {}
  virtual void Draw(Painter&, const View&) const {}
  // Called after the node's size, its children or their sizes changed.
  virtual void Arrange() {}
  virtual NaturalSize GetNaturalSize() const { return {}; }
};

// A widget with a colour.
class Graphic : public Widget {
 public:
  void Bind(Fields& field) override;

  Color GetColor() const { return m_color; }
  void SetColor(Color color) { m_color = color; }
  float Alpha() const { return m_color.a; }
  void SetAlpha(float alpha) { m_color.a = alpha; }

 private:
  Color m_color;
};

// The axes on which a text or a layout sizes its node to its content.
enum class Fit { None, Width, Height, Both };
// Left or top, middle, right or bottom.
enum class Align { Start, Center, End };

}  // namespace Lumenfall
