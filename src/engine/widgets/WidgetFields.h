#pragma once

#include "engine/scene/Fields.h"
#include "engine/widgets/Widget.h"

// What the widgets' own source files share.
namespace Lumenfall {

inline EnumNames<Fit> NamesOf(Fit) {
  return {{"none", Fit::None}, {"width", Fit::Width}, {"height", Fit::Height}, {"both", Fit::Both}};
}

inline EnumNames<Align> NamesOf(Align) {
  return {{"left", Align::Start},    {"top", Align::Start}, {"center", Align::Center},
          {"middle", Align::Center}, {"right", Align::End}, {"bottom", Align::End}};
}

constexpr bool Fits(Fit fit, int axis) { return fit == Fit::Both || fit == (axis == 0 ? Fit::Width : Fit::Height); }

// The share of the spare room that comes before the content.
constexpr float LeadingShare(Align align) { return align == Align::Start ? 0 : align == Align::Center ? 0.5f : 1; }

inline void FitToContent(Node& node, Fit fit, Vec2 content) {
  if (fit == Fit::None) return;
  const Vec2 size = node.Size();
  node.SetSize({Fits(fit, 0) ? content.x : size.x, Fits(fit, 1) ? content.y : size.y});
}

}  // namespace Lumenfall
