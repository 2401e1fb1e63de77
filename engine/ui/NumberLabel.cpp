/*
 * Sets a string as a row of pictures. layOut stores each frame with its unshrunk x and one factor
 * for the whole row; draw applies that factor to places and sizes alike, so both must come from
 * the same layOut.
 */
#include "engine/ui/NumberLabel.h"

#include "engine/gfx/Renderer.h"

namespace engine::ui {
namespace {

std::string spelledOut(char character) {
  switch (character) {
    case '.': return "dot";
    case ':': return "colon";
    case '/': return "slash";
    case '+': return "plus";
    case '-': return "minus";
    case '%': return "percent";
    case ',': return "comma";
    default: return {character};
  }
}

}  // namespace

void NumberLabel::setStyle(Style style) {
  _style = std::move(style);
  layOut();
}

void NumberLabel::layOut() {
  _digits.clear();
  if (_style.digits.empty()) return;

  Size size;
  for (char character : getString()) {
    const SpriteFrame* frame = frames::named(_style.digits + spelledOut(character) + ".png");
    // Spacing goes before each digit but the first: two frames 20 wide with spacing 2 stand at 0
    // and 22 and make 42.
    if (!_digits.empty()) size.width += _style.spacing;
    _digits.push_back({frame, size.width});
    size = {size.width + frame->size.width, std::max(size.height, frame->size.height)};
  }
  const bool isTooWide = _style.maxWidth > 0 && size.width > _style.maxWidth;
  // A width of 42 under a limit of 21 gives 0.5, for the height too.
  _shrink = isTooWide ? _style.maxWidth / size.width : 1;
  setContentSize(size * _shrink);
}

void NumberLabel::draw(Renderer& renderer, const Brush& brush) {
  for (const Digit& digit : _digits) {
    const Affine place = Affine::placement({digit.x * _shrink, 0}, 0, {_shrink, _shrink});
    renderer.drawFrame(*digit.frame, {brush.transform * place, brush.tint});
  }
}

}  // namespace engine::ui
