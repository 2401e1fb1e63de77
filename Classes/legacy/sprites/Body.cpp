/*
 * Moves the catcher and runs down its lock, shield and magnet, one step per frame. The setters
 * start each state with its timer, and the updates end it through the same setters, so that flag
 * and picture change together. A lock stops the walking and the shield's timer, but not the
 * magnet's.
 */
#include "legacy/sprites/Body.h"

#include "legacy/Screen.h"
#include "legacy/app/AppManager.h"
#include "legacy/layers/GameUI.h"

namespace legacy {

using namespace engine;

namespace {

constexpr std::string_view NORMAL_FRAME = "body1_0.png";
constexpr std::string_view LOCKED_FRAME = "body5_0.png";
constexpr std::string_view SHIELD_IMAGE = "protect.png";

constexpr Vec2 START{640, 80};
constexpr Vec2 SHIELD_OFFSET{-15, 10};  // from the catcher's middle
constexpr Vec2 BADGE_POSITION{38, 27};
constexpr float LEFTMOST = 80;
constexpr float RIGHTMOST = 1200;
constexpr float MOVE_SPEED = 600;
constexpr int LOCK_COUNT_START = 4;
constexpr float GOLD_DURATION = 4;
constexpr float DEF_DURATION = 10;

}  // namespace

Body::Body() : Sprite(frames::named(NORMAL_FRAME)) {
  setPosition(START);
  setAnchorPoint({0.5f, 0});
  _shield = place(this, Sprite::create(SHIELD_IMAGE), getContentSize().centre() + SHIELD_OFFSET, 1);
  place(this, Sprite::create(SHIELD_IMAGE), BADGE_POSITION);
  // Has to come after `_shield` is set, since it hides it. The second picture stays visible.
  setIsDef(false);
}

void Body::setBStatus(Status status) {
  _bStatus = status;
  if (status == LOCKED) _lockCount = LOCK_COUNT_START;
  setSpriteFrame(status == LOCKED ? LOCKED_FRAME : NORMAL_FRAME);
}

void Body::setUnLock(float amount) {
  // The cut to a whole number turns even a small amount into a full step: 4 - 0.016 becomes 3. An
  // amount of 0 would change nothing, so it counts as 1.
  _lockCount = static_cast<int>(std::max(_lockCount - (amount == 0 ? 1 : amount), 0.0f));
  if (_lockCount == 0) setBStatus(NORMAL);
}

void Body::setIsDef(bool shielded) {
  _isDef = shielded;
  // A shield taken while one is worn refills the time to 10 seconds and does not add to it.
  if (shielded) _defTime = DEF_DURATION;
  _shield->setVisible(shielded);
}

void Body::setIsGetGold(bool attracts) {
  _isGetGold = attracts;
  _goldTime = attracts ? GOLD_DURATION : 0;
  if (attracts) AppManager::getInstance()->soundManager.playSound("magic");
}

void Body::onEnter() {
  Sprite::onEnter();
  scheduleUpdate();
}

void Body::onExit() {
  removeAllChildren();
  unscheduleUpdate();
  Sprite::onExit();
}

void Body::update(float dt) {
  if (_isGetGold && (_goldTime -= dt) <= 0) setIsGetGold(false);
  if (_bStatus == LOCKED) return setUnLock(dt);
  if (_isDef) wearShield(dt);
  walk(dt);
}

void Body::wearShield(float dt) {
  _defTime = std::max(_defTime - dt, 0.0f);
  if (GameUI* game = GameUI::getGameUI()) {
    // Fades the mark with the time left: 5 of 10 seconds give 127.5 of 255.
    game->defendMark()->setOpacity(_defTime * 255 / DEF_DURATION);
  }
  if (_defTime == 0) setIsDef(false);
}

void Body::walk(float dt) {
  // A frame of 0.05 seconds moves it by 30. STILL matches neither line.
  if (_direction == LEFT) setPositionX(std::max(getPositionX() - dt * MOVE_SPEED, LEFTMOST));
  if (_direction == RIGHT) setPositionX(std::min(getPositionX() + dt * MOVE_SPEED, RIGHTMOST));
}

}  // namespace legacy
