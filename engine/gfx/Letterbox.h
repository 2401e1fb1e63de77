#pragma once

#include "engine/base/Geometry.h"
#include "engine/gfx/Image.h"

namespace engine {

// How the design's screen lies in a frame of pixels, such as a window: the largest rectangle of
// its shape, centred, is the picture, and the rest is bars on two sides. A frame of the design's
// own shape is all picture.
class Letterbox {
 public:
  // A window on a dense screen has more pixels than units of its size.
  Letterbox(Size design, int frameWidth, int frameHeight, float pixelsPerUnit = 1);

  // Counted as GL counts a framebuffer: from its bottom left corner.
  const PixelRect& picture() const { return _picture; }

  // Points of the frame in units of its size from its top left corner, as a window counts them.
  bool shows(Vec2 point) const;

  // The design's point there; one beyond the picture comes to its nearest edge, as a finger at the
  // edge of a screen would.
  Vec2 toDesign(Vec2 point) const;

 private:
  Size _design;
  float _pixelsPerUnit;
  PixelRect _picture;
  int _top = 0;  // the picture's first row, from the frame's top
};

}  // namespace engine
