/*
 * Fits a design into a frame at the largest scale that shows all of it, centres it, and maps
 * window points back to it. Window points run downwards and the design upwards, so `toDesign`
 * flips the height.
 */
#include "engine/gfx/Letterbox.h"

namespace engine {

Letterbox::Letterbox(Size design, int frameWidth, int frameHeight, float pixelsPerUnit)
    : _design(design), _pixelsPerUnit(pixelsPerUnit) {
  const float scale = std::min(frameWidth / design.width, frameHeight / design.height);
  const int width = std::min(frameWidth, static_cast<int>(std::lround(design.width * scale)));
  const int height = std::min(frameHeight, static_cast<int>(std::lround(design.height * scale)));
  _picture = {(frameWidth - width) / 2, (frameHeight - height) / 2, width, height};
  // `_picture.y` counts from the bottom, `_top` from above. They differ when the spare rows are
  // odd: a height of 200 in 301 gives 50 and 51.
  _top = frameHeight - _picture.y - height;
}

bool Letterbox::shows(Vec2 point) const {
  const Vec2 pixel = point * _pixelsPerUnit;
  const float left = static_cast<float>(_picture.x);
  const float top = static_cast<float>(_top);
  return pixel.x >= left && pixel.x <= left + _picture.width && pixel.y >= top &&
         pixel.y <= top + _picture.height;
}

Vec2 Letterbox::toDesign(Vec2 point) const {
  const Vec2 pixel = point * _pixelsPerUnit;
  // A frame with no pixels, as a window that is folded away, has a picture of none.
  const float across = (pixel.x - _picture.x) / std::max(_picture.width, 1);
  const float down = (pixel.y - _top) / std::max(_picture.height, 1);
  return {std::clamp(across, 0.0f, 1.0f) * _design.width,
          (1 - std::clamp(down, 0.0f, 1.0f)) * _design.height};
}

}  // namespace engine
