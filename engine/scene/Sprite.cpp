#include "engine/scene/Sprite.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
  return make<Sprite>(frames::ofFile(file));
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
  return make<Sprite>(frames::named(name));
}

Sprite::Sprite(const SpriteFrame* frame) {
  setAnchorPoint(ANCHOR_MIDDLE);
  setSpriteFrame(frame);
}

void Sprite::setSpriteFrame(const SpriteFrame* frame) {
  _frame = frame;
  setContentSize(frame->size);
}

void Sprite::draw(Renderer& renderer, const Brush& brush) {
  renderer.drawFrame(*_frame, {brush.transform, brush.tint, _blend});
}

}  // namespace engine
