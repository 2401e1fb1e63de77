#pragma once

#include <array>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

enum class Blend {
  Normal,
  Additive,
  Opaque,
  Straight,  // for a texture whose colours are not premultiplied
  Erase      // takes away as much as it covers
};

// A corner of a quad: where it lies on the screen (points) and in the texture (pixels).
struct Corner {
  Vec2 position;
  Vec2 texel;
  Color color;
};

// Bottom left, bottom right, top right, top left.
using Quad = std::array<Corner, 4>;

}  // namespace engine
