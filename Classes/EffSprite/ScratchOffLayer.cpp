/*
 * Hides a picture under a render texture that holds the cover, and rubs holes in that texture with
 * a brush. onTouch merely moves the brush, while update does the painting: the cover once, then
 * the brush each frame.
 */
#include "EffSprite/ScratchOffLayer.h"

namespace legacy {

using namespace engine;

constexpr int CARD_Z = 2;

void ScratchOffLayer::onEnter() {
  Layer::onEnter();
  _firstFrame = true;
  Sprite* picture = Sprite::create("shader/ScratchB.png");
  picture->setPosition(getContentSize().centre());
  addChild(picture, 0, PICTURE_TAG);

  // The brush and the cover are never added as children: they serve as paint for the card, and the
  // Handle members keep them.
  _brush = Sprite::create("shader/ScratchM.png");
  _brush->setBlend(Blend::Erase);
  _cover = Sprite::create("shader/ScratchF.png");
  const Size size = _cover->getContentSize();
  _cover->setPosition(size.centre());

  _card = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  _card->setPosition(getContentSize().centre());
  _card->setBlend(Blend::Straight);  // erasing takes away alpha alone
  addChild(_card, CARD_Z, CARD_TAG);
  setTouchEnabled(true);
  scheduleUpdate();
}

void ScratchOffLayer::onTouch(TouchPhase phase, const Touch& touch) {
  if (phase != TouchPhase::Began && phase != TouchPhase::Moved) return;
  // Converts from the layer to the card, which is centred on it. With a 400 x 600 layer and a 200
  // x 100 cover, a touch at (200, 300) lands on (100, 50), the middle of the card.
  _brush->setPosition(touch.position - getContentSize().centre() + _cover->getPosition());
}

void ScratchOffLayer::update(float) {
  // Painting the cover again on a later frame would fill the scratches in.
  if (std::exchange(_firstFrame, false)) {
    _card->clear(CLEAR);
    _card->paint(*_cover);
  }
  _card->paint(*_brush, Channels::AlphaOnly);
}

}  // namespace legacy
