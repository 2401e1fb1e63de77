#include "game/world/MyDart.h"

#include "core/sound.h"
#include "game/world/Placement.h"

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
  if (warnTime <= 0) {
    setPositionX(getPositionX() - dt * flySpeed);
    return;
  }
  warnTime -= dt * warnRate;
  if (warnTime > 0) return;
  _armature->play("feibiao");
  setPositionX(SCREEN_RECT.maxX() + warnTime);
  sound::playSE(sound::SE_SHOOT_ROPE);
}
