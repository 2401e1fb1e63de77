#pragma once

#include "engine/ui/ImageView.h"

namespace engine::ui {

// A picture of which a share is shown. A nine-slice picture is shortened and keeps both its ends;
// any other is cut off.
class Bar : public ImageView {
 public:
  enum class Direction { Right, Left, Up };  // in which it grows

  float getPercent() const { return _percent; }
  void setPercent(float percent);  // clamped to 0..100

  void setDirection(Direction direction) { _direction = direction; }

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  Rect partOfLength(float length) const;

  float _percent = 100;
  Direction _direction = Direction::Right;
};

}  // namespace engine::ui
