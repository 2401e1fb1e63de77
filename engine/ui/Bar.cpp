/*
 * Draws the part of a picture that matches a percentage, shortening it when it has fixed ends
 * along the bar and clipping it otherwise.
 */
#include "engine/ui/Bar.h"

namespace engine::ui {

void Bar::setPercent(float percent) {
  _percent = percent > 0 ? std::min(percent, 100.0f) : 0;  // also catches a share of 0 by 0
}

// A bar that grows left keeps to the right edge: length 50 in a box of 200 starts at x 150.
Rect Bar::partOfLength(float length) const {
  const Size box = getContentSize();
  if (_direction == Direction::Up) return {{}, {box.width, length}};
  return {{_direction == Direction::Left ? box.width - length : 0, 0}, {length, box.height}};
}

void Bar::draw(Renderer& renderer, const Brush& brush) {
  const SpriteFrame* picture = getImage();
  if (!picture || _percent == 0) return;

  const bool isUpright = _direction == Direction::Up;
  const Insets& slice = picture->slice;
  const float whole = isUpright ? getContentSize().height : getContentSize().width;
  const float ends = isUpright ? slice.top + slice.bottom : slice.left + slice.right;
  const float length = whole * _percent / 100;

  // With ends of 40 in all and a width of 200, 50% is drawn 100 long. At 10% it is drawn 40 long,
  // so the ends keep their size, and is clipped to 20.
  const Rect drawn = partOfLength(ends > 0 ? std::max(length, ends) : whole);
  const auto drawPicture = [&] {
    renderer.drawStretched(*picture, drawn.size,
                           {brush.transform * Affine::translation(drawn.origin), brush.tint});
  };
  if (drawn == partOfLength(length)) return drawPicture();
  renderer.drawWithin(partOfLength(length), brush.transform, drawPicture);
}

}  // namespace engine::ui
