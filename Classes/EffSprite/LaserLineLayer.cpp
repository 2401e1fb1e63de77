/*
 * Fires a short-lived beam from a fixed marker to the spot where a touch begins. onEnter places
 * the marker, and shootAt finds it again by its tag, so it must be there before touches arrive.
 * Beams share no state and may overlap, and each one removes itself when its actions end.
 */
#include "EffSprite/LaserLineLayer.h"

#include "engine/scene/Label.h"
#include "engine/ui/Bar.h"

namespace legacy {

using namespace engine;

constexpr float ORIGIN_HEIGHT = 300;
constexpr float BEAM_IMAGE_WIDTH = 20;
constexpr float SHOOTING_SECONDS = 0.2f;

void LaserLineLayer::onEnter() {
  Layer::onEnter();
  Label* origin = Label::create("", {.color = {255, 0, 0}});
  origin->setPosition(getContentSize().width / 2, ORIGIN_HEIGHT);
  addChild(origin, 0, ORIGIN_TAG);
  setTouchEnabled(true);
}

void LaserLineLayer::onTouch(TouchPhase phase, const Touch& touch) {
  // Moves are ignored, so a drag fires one beam.
  if (phase == TouchPhase::Began) shootAt(touch.position);
}

void LaserLineLayer::shootAt(Vec2 target) {
  const Vec2 origin = getChildByTag(ORIGIN_TAG)->getPosition();
  const Vec2 way = target - origin;

  auto* beam = make<ui::Bar>();
  beam->setImage("shader/LaserLine.png");
  beam->setPercent(0);
  beam->setAnchorPoint(ANCHOR_BOTTOM_LEFT);
  // A target 200 away needs a horizontal scale of 10, as the image is taken to be 20 wide.
  beam->setScale(way.length() / BEAM_IMAGE_WIDTH, 0.5f);
  // atan2 gives 90 degrees for a target straight above, which is passed on as -90.
  beam->setRotation(-toDegrees(std::atan2(way.y, way.x)));
  beam->setPosition(origin);
  addChild(beam);

  Action* lengthen =
      act::tween(SHOOTING_SECONDS, [beam](float progress) { beam->setPercent(progress * 100); });
  // Growing and fading in share the first 0.2 seconds, then come a 0.5 second hold and a 0.3
  // second shrink, so a beam lasts 1 second. Removal must come last, since the earlier steps still
  // use the beam.
  beam->runAction(act::sequence({act::spawn({lengthen, act::fadeIn(SHOOTING_SECONDS)}),
                                 act::delay(0.5f), act::scaleTo(0.3f, Vec2{1, 0.1f}),
                                 act::call([beam] { RemoveSprite(beam); })}));
}

void LaserLineLayer::RemoveSprite(Node* node) {
  if (!node) return;
  node->removeAllChildren();
  node->removeFromParent();
}

}  // namespace legacy
