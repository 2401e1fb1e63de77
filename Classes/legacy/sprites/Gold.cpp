/*
 * Settles what a piece is and how it comes, then moves it frame by frame. `create` picks the type
 * and the path before the piece is in a scene. `update` then counts down the delay, grows the
 * piece and lets either the magnet or its own speed change `pos`, which is copied to the node
 * last. A piece that reaches the ground only marks itself `OVER`; taking it away is left to
 * whoever asks `isRemove`.
 */
#include "legacy/sprites/Gold.h"

#include <fmt/core.h>

#include "legacy/Screen.h"
#include "legacy/app/AppManager.h"
#include "legacy/layers/GameUI.h"
#include "legacy/math/MathTool.h"

namespace legacy {

using namespace engine;

namespace {

constexpr int Z = 5;
constexpr float START_HEIGHT = 770;
constexpr float GROUND = 80;
constexpr float BOMB_SPEED = 900;
constexpr double GROWING_SECONDS = 1.5;
constexpr float MAGNET_REACH = 500;
constexpr float MAGNET_STEP = 25;  // a frame
constexpr float TAIL_OVERLAP = 50;

// A falling piece starts in one of the columns 1 to 24.
constexpr float COLUMN_WIDTH = 50;
constexpr int FIRST_COLUMN = 1;
constexpr int COLUMN_END = 25;

// A thrown piece rises from below the screen and grows as it flies.
constexpr Vec2 THROW_START{0, -100};
constexpr Vec2 THROW_SPEED{500, -2000};
constexpr float THROW_GRAVITY = 3000;
constexpr float THROW_START_SCALE = 0.1f;
constexpr float SIDEWAYS_STEP = 10;
constexpr float THROW_X_STEP = 100;

// Out of 20: one point ten times, five points six times, ten points twice, a magnet and a bomb.
Gold::Type randomType() {
  const int roll = randomRange(0, 20);
  if (roll == 19) return Gold::TEN_POINTS;
  if (roll >= 14) return Gold::FIVE_POINTS;
  // Rolls 0, 1, 2, 4 and 5 are the numbers of the types themselves. No type has the number 3, so
  // that roll counts as one point, as 6 to 13 do.
  return roll >= 6 || roll == 3 ? Gold::ONE_POINT : static_cast<Gold::Type>(roll);
}

}  // namespace

Gold* Gold::create(float delay) {
  const bool isThrown = delay != NO_DELAY;
  Type type = randomType();
  // Replaces the first draw, so a thrown piece is never a magnet: even odds of one point or a
  // bomb.
  if (isThrown) type = randomRange(0, 2) == 0 ? ONE_POINT : BOMB;

  Gold* piece = make<Gold>(type);
  piece->pos = {COLUMN_WIDTH * randomRange(FIRST_COLUMN, COLUMN_END), START_HEIGHT};
  if (isThrown) {
    piece->_delay = delay;
    piece->_isRunAuto = true;
    piece->initRunAuto();
  } else if (type == ONE_POINT && randomRange(0, 5) == 0) {
    piece->throwFromTheSide();
  } else if (type == BOMB) {
    piece->speed.y = BOMB_SPEED;
  }
  piece->setPosition(piece->pos);
  return piece;
}

Gold::Gold(Type type)
    : Sprite(frames::named(fmt::format("gold{}.png", static_cast<int>(type)))), _type(type) {
  setLocalZOrder(Z);
}

int Gold::value() const {
  constexpr std::array POINTS{1, 5, 10};
  // `MAGNET` and `BOMB` are 4 and 5, beyond this table of three, so the test must come before the
  // lookup.
  return isGold() ? POINTS[_type] : 0;
}

// Negative `speed.y` is upward. Gravity of 3000 uses up the 2000 in about 0.67 seconds, some 667
// above the start, and from then on the piece counts as falling.
void Gold::initRunAuto() {
  pos = THROW_START;
  speed = THROW_SPEED;
  accel.y = THROW_GRAVITY;
  _goldScale = THROW_START_SCALE;
}

void Gold::throwFromTheSide() {
  const float sideways = SIDEWAYS_STEP * randomRange(2, 40);
  const float x = THROW_X_STEP * randomRange(0, 12);
  _isRunAuto = true;
  // Sets all of `pos` and `speed`, so the sideways values must come after it.
  initRunAuto();
  // Heads for the middle: a piece that starts right of the centre flies left.
  speed.x = x > SCREEN_CENTRE.x ? -sideways : sideways;
  pos.x = x;
}

void Gold::dropFrom(Vec2 start, Vec2 velocity) {
  pos = start;
  speed = velocity;
  accel.y = 0;
  _goldScale = 1;
}

void Gold::onEnter() {
  Sprite::onEnter();
  if (isGold()) {
    const Size size = getContentSize();
    _tail = place(this, Sprite::create(fmt::format("Game/tail{}.png", static_cast<int>(_type))),
                  {size.width / 2, size.height - TAIL_OVERLAP});
    _tail->setAnchorPoint({0.5f, 0});
    _tail->setVisible(!_isRunAuto);
  }
  scheduleUpdate();
}

void Gold::onExit() {
  // Runs whenever a bomb leaves the scene, whether it was caught or hit the ground.
  if (GameUI* game = GameUI::getGameUI(); game && _type == BOMB) game->rockEff();
  _tail = nullptr;
  removeAllChildren();
  unscheduleUpdate();
  Sprite::onExit();
}

void Gold::update(float dt) {
  // `isWaiting` stands last because it uses up the delay, which must not run down while the game
  // is not playing.
  if (_gStatus != IN_PLAY || !AppManager::getInstance()->isPlaying() || isWaiting(dt)) return;
  grow(dt);
  const bool isAttracted = followMagnet();
  if (!isAttracted) fly(dt);
  setPosition(pos);
  if (_tail) _tail->setVisible(!_isRunAuto && !isAttracted);
}

bool Gold::isWaiting(float dt) {
  _delay = std::max(_delay - dt, 0.0f);
  return _delay > 0;
}

void Gold::grow(float dt) {
  if (_goldScale >= 1) return;
  _goldScale += dt / GROWING_SECONDS;
  setScale(_goldScale);
}

bool Gold::followMagnet() {
  const GameUI* game = GameUI::getGameUI();
  // A thrown piece is left alone until it has turned and falls.
  if (!game || !game->body()->isGetGold() || !isGold() || !isFalling()) return false;
  const Vec2 way = game->body()->getPosition() - getPosition();
  if (way.length() >= MAGNET_REACH) return false;
  // The step is per frame and ignores `dt`. At the very spot of the body the length is 0, and
  // dividing by it must be avoided.
  if (way != Vec2()) pos += way / way.length() * MAGNET_STEP;
  return true;
}

void Gold::fly(float dt) {
  speed += accel * dt;
  // `speed` counts downward and `pos` upward, hence the sign: a speed of 300 over 0.1 seconds
  // lowers `pos.y` by 30.
  pos += Vec2{speed.x, -speed.y} * dt;
  // A thrown piece starts at -100, already under the ground line, so height alone would end it at
  // once.
  if (pos.y <= GROUND && isFalling()) setGStatus(OVER);
}

}  // namespace legacy
