/*
 * Lays the text out again whenever its string or style changes, and takes its size from the
 * result.
 */
#include "engine/ui/Text.h"

namespace engine::ui {

void Text::setStyle(const TextStyle& style) {
  _style = style;
  layOut();
}

void Text::layOut() {
  _layout = TextLayout(getString(), _style);
  setContentSize(_layout.size());
}

void Text::draw(Renderer& renderer, const Brush& brush) {
  _layout.draw(renderer, brush);
}

}  // namespace engine::ui
