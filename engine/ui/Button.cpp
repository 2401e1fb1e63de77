/*
 * Shows a button's state in one of two ways. A state with a picture of its own swaps the picture
 * in draw; one without it changes the brush in drawWithChildren, so the caption and other children
 * follow.
 */
#include "engine/ui/Button.h"

namespace engine::ui {
namespace {

constexpr float PRESSED_SCALE = 0.95f;
constexpr Vec2 PRESSED_OFFSET{0, -2};
constexpr Color PRESSED_TINT{215, 205, 215};
constexpr Color DISABLED_TINT{150, 145, 160};

}  // namespace

Text* Button::title() {
  if (!_title) {
    _title = make<Text>();
    _title->setPosition(getContentSize().centre());
    addChild(_title);
  }
  return _title;
}

void Button::draw(Renderer& renderer, const Brush& brush) {
  const SpriteFrame* picture = getImage();
  if (!isEnabled() && _disabledImage) picture = _disabledImage;
  // Tested after the disabled picture, so the pressed one wins if both states hold.
  if (isPressed() && _pressedImage) picture = _pressedImage;
  if (picture) drawPicture(renderer, *picture, brush);
}

// The dip is only drawn: the box stays, so a finger at its very edge does not slip off.
void Button::drawWithChildren(Renderer& renderer, const Brush& brush) {
  Brush shown = brush;
  if (isPressed() && !_pressedImage) {
    const Vec2 centre = getContentSize().centre();
    const Vec2 scale{PRESSED_SCALE, PRESSED_SCALE};
    // The centre is the pivot: a width of 200 loses 5 points at each end.
    shown = brush.within(Affine::placement(centre + PRESSED_OFFSET, 0, scale, centre));
    shown.tint = brush.tint * PRESSED_TINT;
  } else if (!isEnabled() && !_disabledImage) {
    shown.tint = brush.tint * DISABLED_TINT;
  }
  ImageView::drawWithChildren(renderer, shown);
}

}  // namespace engine::ui
