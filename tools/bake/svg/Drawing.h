#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/gfx/Image.h"

namespace bake {

// A picture or a frame, ready to render: an SVG document that holds all that it refers to, and
// nothing else.
struct Drawing {
  std::string id;
  std::string place;
  std::string svg;
  engine::Size size;   // in points
  engine::Vec2 pivot;  // in points from the bottom left
  float density = 1;
  std::vector<float> slice;  // left, top, right and bottom; empty unless it is a nine-slice

  engine::Image render() const;
};

}  // namespace bake
