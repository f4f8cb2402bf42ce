#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace Lumenfall {

// Counts and amounts stop at the ends of an int rather than wrap round.
constexpr int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr void CountUp(int& count) { count = Saturate(int64_t{count} + 1); }

// A point or size in design units: x grows to the right, y grows upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr float& operator[](int axis) { return axis == 0 ? x : y; }
  constexpr float operator[](int axis) const { return axis == 0 ? x : y; }
  float Length() const;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
};

struct Rect {
  Vec2 min;
  Vec2 max;

  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) * 0.5f; }
  constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  // From 0xRRGGBB.
  static constexpr Color Hex(unsigned rgb) {
    return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1};
  }
  // From "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
};

inline constexpr Color kWhite{};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

// An affine map from one node's coordinates to another's.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  static Transform Of(Vec2 position, Vec2 scale, float degrees);

  constexpr Vec2 operator()(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A collapsed transform has no inverse; the result then lies far outside anything.
  Vec2 Invert(Vec2 p) const;
  Rect Bounds(const Rect& rect) const;

  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
            outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer(inner.origin)};
  }
};

constexpr float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; }

// The fraction is clamped to 0..1.
template <class T>
constexpr T Lerp(T from, T to, float fraction) {
  return from + (to - from) * Clamp01(fraction);
}

// Drops the fraction. Where a plain cast would be undefined, it saturates, and gives 0 for not-a-number.
constexpr int Truncate(double value) {
  return value == value ? static_cast<int>(std::clamp(value, -2147483648.0, 2147483647.0)) : 0;
}

}  // namespace Lumenfall
