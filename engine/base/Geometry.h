#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Plane geometry in points: x to the right, y up, angles in degrees and clockwise.
namespace engine {

constexpr float toRadians(float degrees) {
  return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float toDegrees(float radians) {
  return radians * 180 / std::numbers::pi_v<float>;
}

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

inline constexpr Vec2 ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 ANCHOR_BOTTOM_LEFT{0, 0};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size operator+(Size other) const {
    return {width + other.width, height + other.height};
  }
  constexpr Size operator-(Size other) const {
    return {width - other.width, height - other.height};
  }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;

  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
  Vec2 origin;
  Size size;

  static constexpr Rect between(Vec2 low, Vec2 high) {
    return {low, {high.x - low.x, high.y - low.y}};
  }

  constexpr float minX() const { return origin.x; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float minY() const { return origin.y; }
  constexpr float midY() const { return origin.y + size.height / 2; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
  constexpr bool operator==(const Rect&) const = default;

  // Edges count as inside, here and in `intersects`.
  constexpr bool contains(Vec2 point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
  }
  constexpr bool intersects(const Rect& other) const {
    return maxX() >= other.minX() && minX() <= other.maxX() && maxY() >= other.minY() &&
           minY() <= other.maxY();
  }
  constexpr Rect intersection(const Rect& other) const {
    return between({std::max(minX(), other.minX()), std::max(minY(), other.minY())},
                   {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
  }
  constexpr Rect including(Vec2 point) const {
    return between({std::min(minX(), point.x), std::min(minY(), point.y)},
                   {std::max(maxX(), point.x), std::max(maxY(), point.y)});
  }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }

  // Scales, then rotates, about `pivot`, and puts the pivot at `position`.
  static Affine placement(Vec2 position, float rotation, Vec2 scale, Vec2 pivot = {});

  constexpr Vec2 operator()(Vec2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }

  // `inner` first, then this.
  constexpr Affine operator*(const Affine& inner) const {
    const Vec2 offset = (*this)({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            offset.x,
            offset.y};
  }

  bool operator==(const Affine&) const = default;

  // A map that flattens the plane has no inverse; its answer sends every point far away.
  Affine inverse() const;

  // The smallest upright rectangle around the mapped one.
  Rect bounds(const Rect& rect) const;
};

}  // namespace engine
