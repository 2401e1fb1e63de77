/*
 * Builds, inverts and applies the maps that place things in the plane.
 */
#include "engine/base/Geometry.h"

namespace engine {

Affine Affine::placement(Vec2 position, float rotation, Vec2 scale, Vec2 pivot) {
  Affine map{scale.x, 0, 0, scale.y, 0, 0};
  if (rotation != 0) {
    const float sine = std::sin(toRadians(rotation));
    const float cosine = std::cos(toRadians(rotation));
    // With y up, the minus sign makes the turn clockwise: 90 degrees takes (1, 0) to (0, -1).
    map = {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, 0, 0};
  }
  // The map has no offset yet, so this finds where the pivot lands and shifts it to `position`.
  const Vec2 offset = position - map(pivot);
  map.tx = offset.x;
  map.ty = offset.y;
  return map;
}

Affine Affine::inverse() const {
  constexpr float FAR_AWAY = 1e9f;
  const float determinant = a * d - b * c;
  if (determinant == 0) return {0, 0, 0, 0, FAR_AWAY, FAR_AWAY};
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

Rect Affine::bounds(const Rect& rect) const {
  // Starts as an empty rectangle at one corner and grows to take in the others, since a rotation
  // can make any corner the outermost.
  return Rect{(*this)(rect.origin), {}}
      .including((*this)({rect.maxX(), rect.minY()}))
      .including((*this)({rect.minX(), rect.maxY()}))
      .including((*this)({rect.maxX(), rect.maxY()}));
}

}  // namespace engine
