/*
 * Draws sprites and plain rectangles through the painter. Image::Draw first fits the picture to
 * the node as a Cut, picks a density from its size on screen, then trims the cut for mirroring and
 * straight fills. The result goes out as one quad, a nine-slice grid or a radial fan, and a flash
 * repeats the same shape in white on top.
 */
#include "engine/widgets/Image.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/draw/Painter.h"
#include "engine/widgets/WidgetFields.h"

namespace Lumenfall {

LUMENFALL_BEHAVIOUR(Image);
LUMENFALL_BEHAVIOUR(Fill);

EnumNames<Image::Scaling> NamesOf(Image::Scaling) {
  using enum Image::Scaling;
  return {{"stretch", Stretch}, {"contain", Contain}, {"cover", Cover}};
}

EnumNames<Image::FillMethod> NamesOf(Image::FillMethod) {
  using enum Image::FillMethod;
  return {{"none", None}, {"horizontal", Horizontal}, {"vertical", Vertical}, {"radial", Radial}};
}

namespace {

// What is drawn: a share of a picture over a rectangle.
struct Cut {
  Rect rect;
  Rect share = kWholePicture;
};

Cut Scaled(const Rect& rect, Vec2 picture, Image::Scaling scaling) {
  if (scaling == Image::Scaling::Stretch) return {rect};
  const Vec2 zoom{rect.Size().x / picture.x, rect.Size().y / picture.y};
  if (scaling == Image::Scaling::Contain) {
    // A 100 by 100 picture in a 200 by 100 rectangle has zooms of 2 and 1; the smaller one gives a
    // centred 100 by 100 square.
    const Vec2 half = picture * (std::min(zoom.x, zoom.y) / 2);
    return {{rect.Center() - half, rect.Center() + half}};
  }
  // Here the rectangle stays whole and the picture is cropped: zooms of 2 and 1 give halves of 0.5
  // and 0.25, which is the full width and the middle half of the height.
  const Vec2 half = zoom * (0.5f / std::max(zoom.x, zoom.y));
  return {rect, {kWholePicture.Center() - half, kWholePicture.Center() + half}};
}

// A little enlarging does not show, and spares four times the memory.
Density DensityFor(float pixelsPerPictureUnit) {
  constexpr float kHalfUpTo = 0.52f;
  constexpr float kSingleUpTo = 1.15f;
  if (pixelsPerPictureUnit <= kHalfUpTo) return Density::Half;
  return pixelsPerPictureUnit <= kSingleUpTo ? Density::Single : Density::Double;
}

void DrawSliced(Painter& painter, const View& view, const Patch& patch, const Sprite& sprite, const Rect& rect,
                Color color) {
  const Insets& border = sprite.border;
  // At least 1, since a sprite may have no border along one axis and these are divisors below.
  const Vec2 borders{std::max(border.left + border.right, 1.0f), std::max(border.top + border.bottom, 1.0f)};
  // The corners shrink in proportion on a small node, and are squeezed only by a bar that is nearly empty.
  const float shrink = std::min({1.0f, view.rect.Size().x / borders.x, view.rect.Size().y / borders.y});
  // With side borders of 20 in all, a bar filled to a width of 4 on a roomy node squeezes its
  // corners to 0.2 across and leaves their height alone. The inner grid lines therefore never
  // cross.
  const Vec2 zoom{std::min(shrink, rect.Size().x / borders.x), std::min(shrink, rect.Size().y / borders.y)};
  const Vec2 low{border.left, border.bottom};
  const Vec2 high{border.right, border.top};
  const Vec2 toShare{1 / sprite.size.x, 1 / sprite.size.y};
  const std::array lines{rect.min, rect.min + low * zoom, rect.max - high * zoom, rect.max};
  const std::array shares{Vec2{0, 0}, low * toShare, Vec2{1, 1} - high * toShare, Vec2{1, 1}};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      painter.Quad(view, patch, {{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}},
                   {{shares[column].x, shares[row].y}, {shares[column + 1].x, shares[row + 1].y}}, color);
    }
  }
}

// A fan of triangles, one for each eighth of the turn, so that each ends on one side of the rectangle.
void DrawRadial(Painter& painter, const View& view, const Patch& patch, const Cut& cut, float amount, Color color) {
  const auto corner = [&cut](Vec2 fraction) {
    return Painter::Corner{cut.rect.min + cut.rect.Size() * fraction, cut.share.min + cut.share.Size() * fraction};
  };
  const auto onRim = [&corner](float turn) {
    const Vec2 ray{std::sin(turn * 2 * std::numbers::pi_v<float>), std::cos(turn * 2 * std::numbers::pi_v<float>)};
    // Dividing by the longer component stretches the ray to the edge of the unit square: a turn of
    // 0 meets the middle of the top, and 0.125 the top right corner.
    return corner(kWholePicture.Center() + ray * (0.5f / std::max(std::abs(ray.x), std::abs(ray.y))));
  };
  constexpr float kEighth = 0.125f;
  // An amount of 0.3 makes triangles up to 0.125, 0.25 and 0.3; an amount of 0 makes none.
  for (float turn = 0; turn < amount; turn += kEighth) {
    const std::array corners{corner(kWholePicture.Center()), onRim(turn), onRim(std::min(turn + kEighth, amount))};
    painter.Polygon(view, patch, corners, color);
  }
}

}  // namespace

void Graphic::Bind(Fields& field) { field("color", m_color); }

void Image::Bind(Fields& field) {
  Graphic::Bind(field);
  field("sprite", m_sprite);
  field("scaling", m_scaling);
  field("fillMethod", m_fillMethod);
  field("fillAmount", m_fillAmount);
  field("flash", m_flash);
  field("mirrored", m_mirrored);
}

NaturalSize Image::GetNaturalSize() const {
  // Only a plainly stretched picture suggests a size; the other kinds adapt to the rectangle they
  // are given.
  if (!m_sprite || m_sprite->IsSliced() || m_scaling != Scaling::Stretch) return {};
  return {m_sprite->size};
}

void Image::SetNativeSize() {
  if (m_sprite) GetNode().SetSize(m_sprite->size);
}

void Image::Draw(Painter& painter, const View& view) const {
  if (!m_sprite || Alpha() <= 0) return;
  const Sprite& sprite = *m_sprite;
  Cut cut = Scaled(view.rect, sprite.size, m_scaling);
  const Vec2 shown = cut.share.Size() * sprite.size;
  // Picture units are measured over the visible share, so a cropped picture counts as enlarged.
  // The larger axis decides, and a sliced sprite counts as 1 because its corners are not enlarged.
  const float zoom = sprite.IsSliced() ? 1 : std::max(cut.rect.Size().x / shown.x, cut.rect.Size().y / shown.y);
  const Density density = DensityFor(zoom * view.toWorld.xAxis.Length() * painter.PixelsPerUnit());

  // Must come before the fill is cut: mirrored, the share runs from 1 to 0, and a fill of 0.25
  // then ends at 0.75, so the bar still grows from the left of the node.
  if (m_mirrored) std::swap(cut.share.min.x, cut.share.max.x);
  if (m_fillMethod == FillMethod::Horizontal || m_fillMethod == FillMethod::Vertical) {
    const int axis = m_fillMethod == FillMethod::Horizontal ? 0 : 1;
    // Rectangle and share are cut by the same amount, so the picture is uncovered and not
    // squashed.
    cut.rect.max[axis] = Lerp(cut.rect.min[axis], cut.rect.max[axis], m_fillAmount);
    cut.share.max[axis] = Lerp(cut.share.min[axis], cut.share.max[axis], m_fillAmount);
  }

  const auto draw = [&](Finish finish, Color color) {
    const Patch& patch = painter.Patches().OfSprite(sprite, density, finish);
    if (m_fillMethod == FillMethod::Radial) return DrawRadial(painter, view, patch, cut, m_fillAmount, color);
    if (sprite.IsSliced()) return DrawSliced(painter, view, patch, sprite, cut.rect, color);
    painter.Quad(view, patch, cut.rect, cut.share, color);
  };
  draw(view.grey ? Finish::Grey : Finish::Plain, GetColor());
  // Drawn second, to cover the picture, and scaled by its alpha so that the flash fades along with
  // it.
  if (m_flash > 0) draw(Finish::White, kWhite.WithAlpha(m_flash * Alpha()));
}

void Fill::Draw(Painter& painter, const View& view) const {
  painter.Quad(view, painter.Patches().Solid(), view.rect, kWholePicture, GetColor());
}

}  // namespace Lumenfall
