#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A widget that shows a picture, and the base of panels, buttons and bars. It has the size of its
// picture until it is given one of its own; a nine-slice picture then keeps its borders.
class ImageView : public Widget {
 public:
  // By the name of a frame or the path of a picture file. The empty name shows nothing.
  void setImage(std::string_view name);
  const SpriteFrame* getImage() const { return _image; }

  // Fixes the size, whatever picture comes later.
  void setSize(Size size);

  // The picture keeps its proportions, as large as fits the box, instead of being stretched.
  void setFitting(bool fits) { _fits = fits; }

  void setBlend(Blend blend) { _blend = blend; }

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;
  void drawPicture(Renderer& renderer, const SpriteFrame& picture, Brush brush) const;

 private:
  const SpriteFrame* _image = nullptr;
  Blend _blend = Blend::Normal;
  bool _hasOwnSize = false;
  bool _fits = false;
};

}  // namespace engine::ui
