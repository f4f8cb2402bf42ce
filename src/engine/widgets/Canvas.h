#pragma once

#include "engine/widgets/Widget.h"

namespace Lumenfall {

// Lifts a subtree out of the tree's order and out of any mask: higher orders are drawn later and hit first.
class Canvas : public Widget {
 public:
  void Bind(Fields& field) override;
  void Modify(View& view) const override;

  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

 private:
  int m_sortingOrder = 0;
};

// Fades a subtree as one, or lets the pointer through it.
class CanvasGroup : public Widget {
 public:
  void Bind(Fields& field) override;
  void Modify(View& view) const override;

  float Alpha() const { return m_alpha; }
  void SetAlpha(float alpha) { m_alpha = alpha; }
  void SetCatchesPointer(bool catches) { m_catchesPointer = catches; }

 private:
  float m_alpha = 1;
  bool m_catchesPointer = true;
};

// Its subtree is drawn and hit only inside its rectangle or, when inverted, only outside it.
class Mask : public Widget {
 public:
  explicit Mask(bool inverted = false) : m_inverted(inverted) {}

  void Bind(Fields& field) override;
  void Modify(View& view) const override;

 private:
  bool m_inverted;
};

}  // namespace Lumenfall
