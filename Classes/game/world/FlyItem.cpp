/*
 * Builds a thrown reward from a coin or item picture plus a glow, and moves it by hand each time
 * `run` is called. Both `init` forms go through `launch`, which sets the start, and then `aim`,
 * which sets target and speed. `fly` carries it to the target and raises `arrived`; from then on
 * `bob` moves it until the scene sets `attracted`.
 */
#include "game/world/FlyItem.h"

#include "core/Angles.h"
#include "core/eff.h"
#include "data/Random.h"
#include "game/world/MyCoin.h"
#include "game/world/MyItem.h"

using namespace engine;

namespace {

constexpr Size BOX{50, 50};
constexpr int Z_GLOW = 100;
constexpr float DRIFT_SPEED = 500;
constexpr float BOB_HEIGHT = 50;

// Where a reward that is thrown out without a target comes to hover, and how fast it gets there.
constexpr Vec2 LANDING_CORNER{1180, 200};
constexpr int LANDING_WIDTH = 200;
constexpr int LANDING_HEIGHT = 320;
constexpr float LEAST_PACE = 1500;
constexpr float PACE_SPREAD = 300;

// One with a target sets out at one to three times its distance from it a second.
constexpr float LEAST_PACE_PER_PX = 1;
constexpr float PACE_PER_PX_SPREAD = 2;

struct CoinCargo {
  MyCoin::Kind kind;
  float glowScale;
};

// Indexed by `FlyItemType`, so the rows must keep the order of the entries before `FLY_CHANGE`.
// None of these kinds is a piece or a ticket, so the rationing in `MyCoin::create` does not touch
// them.
constexpr std::array<CoinCargo, FlyItem::FLY_CHANGE> COINS{{{MyCoin::COIN_GOLD, 0.7f},
                                                            {MyCoin::COIN_SILVER, 0.7f},
                                                            {MyCoin::COIN_COPPER, 0.7f},
                                                            {MyCoin::COIN_DIAMOND, 0.8f},
                                                            {MyCoin::COIN_SGOLD, 0.8f}}};

}  // namespace

FlyItem* FlyItem::create(int kind, Vec2 from) {
  return engine::create<FlyItem>(kind, from);
}

FlyItem* FlyItem::create(int kind, Vec2 from, Vec2 to) {
  return engine::create<FlyItem>(kind, from, to);
}

bool FlyItem::init(int kind, Vec2 from) {
  if (!launch(kind, from)) return false;
  const float pace = LEAST_PACE + PACE_SPREAD * randomFloat();
  const float x = LANDING_CORNER.x + randomInt(LANDING_WIDTH);
  const float y = LANDING_CORNER.y + randomInt(LANDING_HEIGHT);
  aim({x, y}, pace);
  return true;
}

bool FlyItem::init(int kind, Vec2 from, Vec2 to) {
  if (!launch(kind, from)) return false;
  // The pace uses the straight distance but is spent along x alone. A target 300 px across and 400
  // px up is 500 px away, so at factor 1 the flight takes 300 / 500 = 0.6 s.
  aim(to, from.distanceTo(to) * (LEAST_PACE_PER_PX + PACE_PER_PX_SPREAD * randomFloat()));
  return true;
}

bool FlyItem::launch(int kind, Vec2 from) {
  if (!VqNode::init(kind, from, BOX)) return false;
  addImg();
  start = from;
  return true;
}

void FlyItem::aim(Vec2 to, float pace) {
  target = to;
  // The sign gives the direction along x. It is read from `start`, so `launch` has to come first.
  speed = to.x < start.x ? -pace : pace;
}

void FlyItem::addImg() {
  Node* glow = eff::getEffect(eff::EFF_FLY);
  if (type >= FLY_GOLD && type <= FLY_SGOLD) {
    addChild(MyCoin::create(COINS[type].kind, Vec2{}));
    glow->setScale(COINS[type].glowScale);
  } else if (type >= FLY_CHANGE && type <= FLY_BIG) {
    // The subtraction turns the type into an item kind, `FLY_MAGNET` into 1 for instance, so these
    // entries must stay in step with the kinds of `MyItem`.
    addChild(MyItem::create(type - FLY_CHANGE, MyItem::VALUE_MAP_ZERO));
  }
  glow->setLifted(true);
  addChild(glow, Z_GLOW);
}

void FlyItem::run(float dt) {
  t += dt;
  if (!arrived) {
    fly(dt);
  } else if (!attracted) {
    bob(dt);
  }
}

void FlyItem::fly(float dt) {
  const float span = target.x - start.x;
  const float step = dt * speed;
  const float x = getPositionX() + step;
  // Passing the target in either direction snaps to it, so a long frame cannot overshoot. A span
  // of 0 arrives at once, which also keeps it out of the division below.
  if (span == 0 || (step > 0 && x > target.x) || (step < 0 && x < target.x)) {
    setPosition(target);
    arrived = true;
    // The clock restarts so that the bobbing begins at sine 0, level with the target.
    t = 0;
    return;
  }
  const float progress = (getPositionX() - start.x) / span;
  // Height goes with the square of the progress: halfway across, a quarter of the height is done.
  setPosition(x, start.y + (target.y - start.y) * progress * progress);
}

void FlyItem::bob(float dt) {
  // One full bob takes a second and reaches 50 px to either side of the target's height.
  setPosition(getPositionX() - DRIFT_SPEED * dt, target.y + BOB_HEIGHT * sinDeg(t * 360));
}
