/*
 * Draws text from a layout that is kept until the text or the box changes. SetText only drops it;
 * LayoutFor builds it again when Arrange, Overflows or Draw next asks. Draw then places lines from
 * the top down and glyphs by the offsets in the layout.
 */
#include "engine/widgets/Text.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/draw/Painter.h"
#include "engine/widgets/WidgetFields.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(Text);

EnumNames<Typeface> NamesOf(Typeface) { return {{"body", Typeface::Body}, {"title", Typeface::Title}}; }

void Text::Bind(Fields& field) {
  Graphic::Bind(field);
  field("text", m_text);
  field("key", m_key);
  field("font", m_style.typeface);
  field("fontSize", m_style.size);
  field("lineHeight", m_style.lineHeight);
  field("wrap", m_style.wrap);
  field("shrink", m_style.shrink);
  field("fit", m_fit);
  field("align", m_align);
  field("valign", m_verticalAlign);
  field("outline", m_outline);
  field("outlineColor", m_outlineColor);
}

void Text::OnCreated() {
  // A key replaces the bound text, and is emptied as it is used.
  if (!m_key.empty()) SetText(Engine::Current().Translate(std::exchange(m_key, {})));
}

void Text::SetText(std::string_view text) {
  if (text == m_text) return;
  m_text = text;
  m_laidOutFor.reset();
  // Only a fitted node's size depends on its text.
  if (m_fit != Fit::None) GetNode().MarkLayoutDirty();
}

void Text::SetNumber(long long number) { SetText(std::to_string(number)); }

NaturalSize Text::GetNaturalSize() const { return {{}, Fits(m_fit, 0), Fits(m_fit, 1)}; }

void Text::Arrange() {
  if (m_fit != Fit::None) FitToContent(GetNode(), m_fit, LayoutFor(GetNode().Size()).size);
}

bool Text::Overflows() const { return !m_text.empty() && LayoutFor(GetNode().Size()).overflows; }

const TextLayout& Text::LayoutFor(Vec2 size) const {
  constexpr float kUnbounded = 1e6f;
  constexpr float kSameBox = 0.1f;
  // A fitted axis is left unbounded, or the size that Arrange last gave the node would limit the
  // next text.
  const Vec2 box{Fits(m_fit, 0) ? kUnbounded : size.x, Fits(m_fit, 1) ? kUnbounded : size.y};
  // Differences up to 0.1 count as the same box and keep the layout. The result refers to the kept
  // layout, so a later call may overwrite it.
  if (!m_laidOutFor || (*m_laidOutFor - box).Length() > kSameBox) {
    m_layout = TextLayout::Of(m_text, m_style, box, Engine::Current().GetFonts());
    m_laidOutFor = box;
  }
  return m_layout;
}

void Text::Draw(Painter& painter, const View& view) const {
  // From the middle of a line down to its baseline, in font sizes.
  constexpr float kBaseline = 0.35f;
  if (m_text.empty() || Alpha() <= 0) return;
  const TextLayout& layout = LayoutFor(view.rect.Size());
  const float lineHeight = m_style.lineHeight * layout.fontSize;
  // With y upward, text of 60 centred in a height of 100 starts 20 below the upper edge.
  const float top = view.rect.max.y - (view.rect.Size().y - layout.size.y) * LeadingShare(m_verticalAlign);
  // Glyphs are rendered for whole and half zooms only, so that an animation does not ask for a new size every frame.
  const float zoom = std::max(std::round(view.toWorld.xAxis.Length() * 2) / 2, 1.0f);
  // A zoom of 1.3 counts as 1.5, and one below 1 as 1.
  const float pixelsPerUnit = painter.PixelsPerUnit() * zoom;
  const auto inPixels = [=](float units) { return std::max(static_cast<int>(std::lround(units * pixelsPerUnit)), 1); };

  const auto drawGlyphs = [&](int outline) {
    float baseline = top - lineHeight / 2 - kBaseline * layout.fontSize;
    for (const TextLayout::Line& line : layout.lines) {
      const float left = view.rect.min.x + (view.rect.Size().x - line.width) * LeadingShare(m_align);
      // Only the drawn y is moved to a pixel row. The baseline itself stays exact, so the
      // corrections do not add up from line to line.
      const float y = baseline + painter.DistanceToPixelRow(view.toWorld({0, baseline}).y);
      for (size_t i = line.begin; i < line.end; ++i) {
        const TextLayout::Glyph& glyph = layout.glyphs[i];
        // Spaces and control characters have nothing to draw; their room is already in the other
        // glyphs' x.
        if (glyph.character <= ' ') continue;
        const Patch& patch =
            painter.Patches().OfGlyph({m_style.typeface, glyph.character, inPixels(layout.fontSize), outline});
        const Vec2 pen{left + glyph.x, y};
        // A glyph's own colour wins over the widget's. Alpha is set to 1 here because Alpha() is
        // multiplied in below and would otherwise count twice.
        const Color color = outline > 0 ? m_outlineColor : glyph.color.value_or(GetColor().WithAlpha(1));
        painter.Quad(view, patch,
                     {pen + patch.box.min * (1 / pixelsPerUnit), pen + patch.box.max * (1 / pixelsPerUnit)},
                     kWholePicture, color.WithAlpha(color.a * Alpha()));
      }
      baseline -= lineHeight;
    }
  };
  // All outlines go first, so that no glyph is covered by its neighbour's.
  if (m_outline > 0) drawGlyphs(inPixels(m_outline));
  drawGlyphs(0);
}

}  // namespace Lumenfall
