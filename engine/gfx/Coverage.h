#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/gfx/Image.h"

namespace engine {

// A coarse map of where a picture hides what lies behind it, and where it shows nothing.
class Coverage {
 public:
  enum Kind : uint8_t { Clear = 1, Solid = 2, Mixed = Clear | Solid };

  Coverage() = default;  // of an unknown picture, which counts as mixed all over
  explicit Coverage(const Image& image);

  // Of the texels between two opposite corners, and of those that filtering draws in.
  Kind between(Vec2 corner, Vec2 opposite) const;

 private:
  int _columns = 0;
  int _rows = 0;
  std::vector<uint8_t> _blocks;
};

}  // namespace engine
