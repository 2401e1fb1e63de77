/*
 * Shows one sprite frame, with the sprite's own blend and, if set, its own shader program. The
 * frame also decides the content size, and so where the anchor lies.
 */
#include "engine/scene/Sprite.h"

namespace engine {

Sprite* Sprite::create(std::string_view file) {
  return make<Sprite>(frames::ofFile(file));
}

Sprite* Sprite::createWithSpriteFrameName(std::string_view name) {
  return make<Sprite>(frames::named(name));
}

Sprite::Sprite(const SpriteFrame* frame) : Sprite() {
  setSpriteFrame(frame);
}

// The frame must not be null, and since only its address is kept, it must outlive its use here.
void Sprite::setSpriteFrame(const SpriteFrame* frame) {
  _frame = frame;
  setContentSize(frame->size);
}

Action* Sprite::showFrames(std::vector<const SpriteFrame*> frames, float secondsEach) {
  return act::tween(frames.size() * secondsEach, [this, frames](float progress) {
    // With 4 frames, progress 0.5 shows index 2. Progress 1 gives 4, past the end, so the last
    // frame stays.
    const auto index = static_cast<size_t>(progress * frames.size());
    if (index < frames.size()) setSpriteFrame(frames[index]);
  });
}

void Sprite::draw(Renderer& renderer, const Brush& brush) {
  if (!_frame) return;
  const Brush own{brush.transform, brush.tint, _blend};
  if (!_program) return renderer.drawFrame(*_frame, own);
  // A program may paint into the transparent margins, so they are not left out.
  renderer.drawWith(*_program, [&] {
    renderer.drawArea(*_frame->texture, _frame->area, _frame->placement, own);
  });
}

}  // namespace engine
