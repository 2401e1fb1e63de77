/*
 * Paints a panel's fill, then its picture over it, and offers its box as the clipping area.
 */
#include "engine/ui/Panel.h"

namespace engine::ui {

std::optional<Rect> Panel::clippingRect() const {
  if (!_clips) return std::nullopt;
  return Rect{{}, getContentSize()};
}

void Panel::draw(Renderer& renderer, const Brush& brush) {
  // A fully transparent fill is not drawn at all.
  if (_fill.a > 0) {
    renderer.fillRect({{}, getContentSize()}, {brush.transform, brush.tint * _fill});
  }
  if (_freezes) renderer.freezeBelow(this, brush.transform);
  ImageView::draw(renderer, brush);
}

}  // namespace engine::ui
