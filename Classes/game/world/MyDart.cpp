/*
 * Holds a dart at mid-screen while its warning runs down, then flies it leftward from the right
 * edge; initDart must set the speeds and the warning before run is called.
 */
#include "game/world/MyDart.h"

#include "core/sound.h"
#include "data/Screen.h"

using namespace engine;

MyDart* MyDart::create(int kind, const MapObject& record) {
  return engine::create<MyDart>(kind, record);
}

bool MyDart::init(int kind, const MapObject& record) {
  const Vec2 position{SCREEN_RECT.midX(), record.y + HEIGHT_ABOVE_RECORD};
  if (!VqNode::init(kind, position, TYPE_SIZE.at(kind))) return false;
  _armature = Armature::load("data/map/Animation_feibiao.ExportJson", "jingao");
  addChild(_armature, 0, 0);
  return true;
}

void MyDart::initDart(float rate, float speed, float warning) {
  warnRate = rate;
  flySpeed = speed;
  warnTime = warning;
  sound::playSE(sound::SE_ALERT);
}

void MyDart::run(float dt) {
  float x = getPositionX();
  if (advance(x, warnTime, warnRate, flySpeed, dt)) {
    _armature->play("feibiao");
    sound::playSE(sound::SE_SHOOT_ROPE);
  }
  setPositionX(x);
}

bool MyDart::advance(float& x, float& warning, float rate, float speed, float dt) {
  if (warning <= 0) {
    x -= dt * speed;
    return false;
  }
  warning -= dt * rate;
  if (warning > 0) return false;
  // The overshoot carries into the flight: 4 px of warning less 10 used leaves -6, so the dart
  // starts 6 px inside the right edge.
  x = SCREEN_RECT.maxX() + warning;
  return true;
}
