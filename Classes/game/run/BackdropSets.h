#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace run {

enum bgList { BG_NONE = -1, BG_FEVER, BG_SNOW, BG_RAIN, BG_SAKURA, BG_MAPLE };

// Equal pictures side by side. They move left, and each that has left the screen goes round to the
// row's other end.
struct BackdropRow {
  enum Layer { FAR, MIDDLE, FRONT };

  Layer layer;
  int zOrder;
  std::string_view image;  // a frame of the set's sheet, or a file
  int count;
  engine::Vec2 first;
  float spacing;
  engine::Vec2 scale;
  float speed;  // px/s while the run has its base speed
  float wrapBelow;

  float slope = 0;                // the change of y from one picture to the next
  std::string_view thirdImage{};  // breaks up the repetition
  bool returnsAtRandom = false;   // a lone landmark
};

struct BackdropSet {
  std::vector<BackdropRow> rows;
  std::string_view weather{};  // a particle file
  std::string_view sheet{};
  std::string_view colourPlane{};  // one pixel, stretched behind everything
};

const BackdropSet& backdropSet(bgList set);

}  // namespace run
