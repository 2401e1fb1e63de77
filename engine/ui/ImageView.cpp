/*
 * Sizes a widget by its picture until setSize fixes the box, and draws the picture over that box,
 * stretched or fitted.
 */
#include "engine/ui/ImageView.h"

namespace engine::ui {

void ImageView::setImage(std::string_view name) {
  if (_image && _image->name == name) return;
  _image = name.empty() ? nullptr : frames::namedOrFile(name);
  if (_image && !_hasOwnSize) setContentSize(_image->size);
}

void ImageView::setSize(Size size) {
  _hasOwnSize = true;
  setContentSize(size);
}

void ImageView::draw(Renderer& renderer, const Brush& brush) {
  if (_image) drawPicture(renderer, *_image, brush);
}

void ImageView::drawPicture(Renderer& renderer, const SpriteFrame& picture, Brush brush) const {
  const Size box = getContentSize();
  Size size = box;
  if (_fits && picture.size.width > 0 && picture.size.height > 0) {
    // The smaller ratio wins: a 100 by 50 picture in a 200 by 200 box doubles to 200 by 100, then
    // moves up 50.
    size =
        picture.size * std::min(box.width / picture.size.width, box.height / picture.size.height);
    brush.transform = brush.transform * Affine::translation((box - size).centre());
  }
  brush.blend = _blend;
  renderer.drawStretched(picture, size, brush);
}

}  // namespace engine::ui
