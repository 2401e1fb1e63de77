#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/Image.h"

namespace bake {

// The part of an image that is worth keeping.
struct Cutout {
  engine::Image image;
  engine::PixelRect area;
};

struct Atlas {
  engine::Image image;
  std::vector<engine::PixelRect> areas;  // where each cutout went
};

// Packs the cutouts into as few pixels as it can. Nothing when they outgrow the largest texture.
std::optional<Atlas> packAtlas(const std::vector<Cutout>& cutouts);

// Copies an area to (x, y) and repeats its edge one pixel further out, so that a filtered lookup
// never reads a neighbour.
void copyExtruded(const engine::Image& from, engine::PixelRect area, engine::Image& to, int x,
                  int y);

}  // namespace bake
