/*
 * Holds the parts of the colour and geometry types that need parsing, roots or trigonometry.
 */
#include "engine/core/Math.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace Lumenfall {

float Vec2::Length() const { return std::sqrt(x * x + y * y); }

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value, 16);
  // Parsing stops at the first character that is not a hex digit, so the end is checked as well.
  if (error != std::errc{} || end != text.end()) return std::nullopt;
  if (text.size() == 6) return Hex(value);
  // "FF000080" splits into the colour FF0000 and the alpha 0x80, which is 128 / 255, about 0.5.
  if (text.size() == 8) return Hex(value >> 8).WithAlpha((value & 0xff) / 255.0f);
  return std::nullopt;
}

Transform Transform::Of(Vec2 position, Vec2 scale, float degrees) {
  if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Vec2 Transform::Invert(Vec2 p) const {
  constexpr float kFarAway = 1e9f;
  const float determinant = Determinant();
  if (determinant == 0) return {kFarAway, kFarAway};
  const Vec2 d = p - origin;
  // With both axes scaled by 2 and the origin at (10, 0), the point (14, 6) gives d = (4, 6), then
  // (8, 12) / 4 = (2, 3).
  return Vec2{d.x * yAxis.y - d.y * yAxis.x, d.y * xAxis.x - d.x * xAxis.y} * (1 / determinant);
}

Rect Transform::Bounds(const Rect& rect) const {
  const Vec2 center = (*this)(rect.Center());
  const Vec2 half = rect.Size() * 0.5f;
  // Absolute values make each axis add to the reach whichever way it points, so a turned rectangle
  // still fits.
  const Vec2 reach{std::abs(xAxis.x * half.x) + std::abs(yAxis.x * half.y),
                   std::abs(xAxis.y * half.x) + std::abs(yAxis.y * half.y)};
  return {center - reach, center + reach};
}

}  // namespace Lumenfall
