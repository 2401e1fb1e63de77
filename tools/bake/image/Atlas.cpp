/*
 * Packs cutouts from several images into one atlas and reports where each of them went.
 * tightestPacking tries a range of widths and keeps the cheapest result, and packAtlas then copies
 * the pixels to the places found. Boxes, cutouts and areas correspond by index throughout.
 */
#include "tools/bake/image/Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cstring>

namespace bake {
namespace {

using engine::Image;
using engine::PixelRect;

constexpr int LARGEST_SIDE = 4096;
constexpr int WIDTH_STEP = 16;
constexpr int BORDER = 2;  // on each side: the extruded pixel, and a clear one

struct Packing {
  std::vector<stbrp_rect> boxes;
  int width = 0;
  int height = 0;

  // The longer side counts a little too: of two nearly equal atlases the squarer is better.
  int cost() const { return width * height + 16 * std::max(width, height); }
};

// The boxes come by value because the packer writes positions into them, and each width needs a
// fresh set. As many nodes as pixels of width let it place boxes to the exact pixel.
std::optional<Packing> packWithin(int width, std::vector<stbrp_rect> boxes) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, LARGEST_SIDE, nodes.data(), width);
  if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) return std::nullopt;
  Packing packing{std::move(boxes)};
  for (const stbrp_rect& box : packing.boxes) {
    // The atlas shrinks to what is used, so its width need not be a multiple of WIDTH_STEP.
    packing.width = std::max(packing.width, box.x + box.w);
    packing.height = std::max(packing.height, box.y + box.h);
  }
  return packing;
}

std::optional<Packing> tightestPacking(const std::vector<Cutout>& cutouts) {
  std::vector<stbrp_rect> boxes(cutouts.size());
  for (size_t i = 0; i < cutouts.size(); ++i) {
    boxes[i].w = cutouts[i].area.width + 2 * BORDER;
    boxes[i].h = cutouts[i].area.height + 2 * BORDER;
  }
  std::optional<Packing> best;
  for (int width = WIDTH_STEP; width <= LARGEST_SIDE; width += WIDTH_STEP) {
    std::optional<Packing> packing = packWithin(width, boxes);
    // 512 x 512 costs 262144 + 8192 and 1024 x 256 costs 262144 + 16384, so the square one wins.
    // On a tie the narrower width tried first stays.
    if (packing && (!best || packing->cost() < best->cost())) best = std::move(packing);
  }
  return best;
}

}  // namespace

std::optional<Atlas> packAtlas(const std::vector<Cutout>& cutouts) {
  const std::optional<Packing> packing = tightestPacking(cutouts);
  if (!packing) return std::nullopt;
  Atlas atlas{Image(packing->width, packing->height), {}};
  for (size_t i = 0; i < cutouts.size(); ++i) {
    const auto& [image, area] = cutouts[i];
    const int x = packing->boxes[i].x + BORDER;
    const int y = packing->boxes[i].y + BORDER;
    copyExtruded(image, area, atlas.image, x, y);
    atlas.areas.push_back({x, y, area.width, area.height});
  }
  return atlas;
}

void copyExtruded(const Image& from, PixelRect area, Image& to, int x, int y) {
  for (int row = -1; row <= area.height; ++row) {
    // Clamping repeats the edge pixels: row -1 copies row 0, and in an area 10 px high row 10
    // copies row 9. The area must not be empty, and the target needs a free pixel on all sides,
    // which BORDER provides.
    const int fromY = area.y + std::clamp(row, 0, area.height - 1);
    for (int column = -1; column <= area.width; ++column) {
      const int fromX = area.x + std::clamp(column, 0, area.width - 1);
      std::memcpy(to.pixel(x + column, y + row), from.pixel(fromX, fromY), Image::CHANNELS);
    }
  }
}

}  // namespace bake
