/*
 * Boils a picture's alpha down to one byte for each block of 8 by 8 texels, so that a question
 * about a rectangle reads a few bytes instead of every texel. The kinds are bits: Clear or-ed with
 * Solid is Mixed, both while blocks are filled and while they are combined into an answer.
 */
#include "engine/gfx/Coverage.h"

namespace engine {
namespace {

constexpr int BLOCK_SIDE = 8;
constexpr float FILTER_REACH = 1;

Coverage::Kind kindOf(uint8_t alpha) {
  return alpha == 0 ? Coverage::Clear : alpha == 255 ? Coverage::Solid : Coverage::Mixed;
}

// The first and the last block that a stretch of texels reaches.
std::pair<int, int> blocksBetween(float one, float other, int count) {
  const auto blockAt = [count](float texel) {
    // Clamped before the cast, so texels off the picture count as its edge blocks: of 3 blocks,
    // texel -5 gives 0 and texel 40 gives 2.
    return static_cast<int>(std::clamp<float>(texel / BLOCK_SIDE, 0, count - 1));
  };
  // Texels 8 to 15 widen to 7 and 16, and so reach blocks 0 to 2.
  return {blockAt(std::min(one, other) - FILTER_REACH),
          blockAt(std::max(one, other) + FILTER_REACH)};
}

}  // namespace

Coverage::Coverage(const Image& image)
    : _columns((image.width + BLOCK_SIDE - 1) / BLOCK_SIDE),
      _rows((image.height + BLOCK_SIDE - 1) / BLOCK_SIDE),
      _blocks(_columns * _rows) {
  for (int y = 0; y < image.height; ++y) {
    uint8_t* row = &_blocks[y / BLOCK_SIDE * _columns];
    for (int x = 0; x < image.width; ++x) {
      row[x / BLOCK_SIDE] |= kindOf(image.pixel(x, y)[Image::ALPHA]);
    }
  }
}

Coverage::Kind Coverage::between(Vec2 corner, Vec2 opposite) const {
  // With no blocks the clamp's upper bound would be -1, below its lower one, which `std::clamp`
  // does not allow.
  if (_blocks.empty()) return Mixed;
  const auto [left, right] = blocksBetween(corner.x, opposite.x, _columns);
  const auto [top, bottom] = blocksBetween(corner.y, opposite.y, _rows);
  uint8_t found = 0;
  for (int row = top; row <= bottom && found != Mixed; ++row) {
    for (int column = left; column <= right; ++column) found |= _blocks[row * _columns + column];
  }
  return static_cast<Kind>(found);
}

}  // namespace engine
