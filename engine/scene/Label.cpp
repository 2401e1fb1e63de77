/*
 * Lays the text out again when its string or style changes and takes the layout's size as the
 * node's content size, so that drawing only uses the stored layout.
 */
#include "engine/scene/Label.h"

namespace engine {

Label* Label::create(std::string_view text, const TextStyle& style) {
  return make<Label>(text, style);
}

Label::Label(std::string_view text, const TextStyle& style) : _text(text), _style(style) {
  setAnchorPoint(ANCHOR_MIDDLE);
  layOut();
}

void Label::setString(std::string_view text) {
  // An unchanged text keeps its layout.
  if (text == _text) return;
  _text = text;
  layOut();
}

void Label::setStyle(const TextStyle& style) {
  _style = style;
  layOut();
}

void Label::layOut() {
  _layout = TextLayout(_text, _style);
  setContentSize(_layout.size());
}

void Label::draw(Renderer& renderer, const Brush& brush) {
  _layout.draw(renderer, brush);
}

}  // namespace engine
