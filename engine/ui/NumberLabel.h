#pragma once

#include <vector>

#include "engine/gfx/SpriteFrame.h"
#include "engine/ui/Caption.h"

namespace engine::ui {

// A number set in picture digits.
class NumberLabel : public Caption {
 public:
  struct Style {
    std::string digits;  // the character c is the frame `digits` + c + ".png"
    float spacing = 0;
    float maxWidth = 0;  // it shrinks beyond this; 0 for no limit
  };

  void setStyle(Style style);

 protected:
  void layOut() override;
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  struct Digit {
    const SpriteFrame* frame;
    float x;
  };

  Style _style;
  std::vector<Digit> _digits;
  float _shrink = 1;
};

}  // namespace engine::ui
