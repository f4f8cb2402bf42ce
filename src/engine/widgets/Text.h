#pragma once

#include <string>
#include <string_view>

#include "engine/draw/TextLayout.h"
#include "engine/widgets/Widget.h"

namespace Lumenfall {

// UTF-8 text, in which <color=#RRGGBB>...</color> colours a stretch. It wraps, and shrinks somewhat to fit its node.
class Text : public Graphic {
 public:
  void Bind(Fields& field) override;
  void OnCreated() override;
  void Arrange() override;
  void Draw(Painter& painter, const View& view) const override;
  NaturalSize GetNaturalSize() const override;

  const std::string& GetText() const { return m_text; }
  // Costs next to nothing when the text is the same.
  void SetText(std::string_view text);
  void SetNumber(long long number);

  // True when it does not fit even at its smallest.
  bool Overflows() const;

 private:
  const TextLayout& LayoutFor(Vec2 size) const;

  std::string m_text;
  std::string m_key;
  TextStyle m_style;
  Fit m_fit = Fit::None;
  Align m_align = Align::Center;
  Align m_verticalAlign = Align::Center;
  float m_outline = 0;
  Color m_outlineColor = Color::Hex(0x21152b);

  // Worked out when first needed, so a text that nobody sees costs nothing.
  mutable TextLayout m_layout;
  mutable std::optional<Vec2> m_laidOutFor;
};

}  // namespace Lumenfall
