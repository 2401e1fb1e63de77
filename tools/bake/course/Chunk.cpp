/*
 * Makes objects from a collectible, either one around a point or a vertical stack.
 */
#include "tools/bake/course/Chunk.h"

namespace bake {

Object Collectible::centredOn(Vec2 point, const std::string& place) const {
  return {.group = group, .box = boxAround(point, size), .place = place, .takesRoom = !isRare};
}

std::vector<Object> Collectible::stackedOn(Vec2 middle, int rows, const std::string& place) const {
  std::vector<Object> stack;
  for (int row = 0; row < rows; ++row) {
    // Centres the stack on `middle`: three rows of height 30 are lifted by -34, 0 and 34.
    const float lift = (row - (rows - 1) / 2.0f) * (size.height + COIN_AIR);
    stack.push_back(centredOn({middle.x, middle.y + lift}, place));
  }
  return stack;
}

}  // namespace bake
