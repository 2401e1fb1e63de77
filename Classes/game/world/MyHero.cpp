// The hero's state and motion. What it looks like is in `MyHeroLooks.cpp`.
#include "game/world/MyHero.h"

#include "core/Angles.h"
#include "core/sound.h"
#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "game/world/MyDragon.h"
#include "game/world/Rope.h"

using namespace engine;

namespace {

constexpr Vec2 ENTRANCE{-80, 320};
constexpr float STEP_SECONDS = 0.5f;

// The two newest heroes run as the first.
int runnerFor(int hero) {
  return hero == HERO_BLADE_VANGUARD || hero == HERO_FUTURE_KUNOICHI ? HERO_YEHAOGE : hero;
}

}  // namespace

MyHero* MyHero::create(int hero, int level) {
  return engine::create<MyHero>(hero, level);
}

bool MyHero::init(int hero, int level) {
  const int runner = runnerFor(hero == SELECTED ? SaveData::_selectHero : hero);
  // The level passed in is replaced by that of the runner, which may not be the hero picked.
  if (hero == SELECTED) level = DataCompute::getHeroLv(runner);
  if (!VqNode::init(runner, ENTRANCE, HERO_SIZE)) return false;

  maxHp = hp =
      static_cast<int>(DataCompute::getHeroParameter(runner, level, DataCompute::PARAM_LIFE));
  addFigure();
  return true;
}

// The modes that take over the height end the frame early: the dragon first, then a sprint or
// hiding, then the springboard arc, and only then rope or fall. Sliding home and immunity come
// before these exits, so they go on in every mode.
void MyHero::run(float dt, const std::function<void()>& onStep) {
  // This goes before runTime grows: in the first frame runTime is still 0, and playAnimation
  // ignores the call.
  keepAnimationGoing();
  runTime += dt;
  slideHome(dt);
  wearOffImmunity(dt);
  if (dragon->isVisible()) return flyAsDragon(dt);
  leaveTrail(dt);
  if (accelerated || disappeared) return;

  serveJumpRequest();
  if (followSpringboardArc(dt)) return;
  ropeAnchor ? swing() : fall(dt);
  takeStep(onStep);
}

void MyHero::wearOffImmunity(float dt) {
  if (hurtTime < 0) return;
  // This may take hurtTime below 0, and blink must still run once after that to give back the
  // plain colour.
  hurtTime -= dt;
  blink();
}

void MyHero::takeStep(const std::function<void()>& onStep) {
  if (!onGround || runTime <= nextStepTime) return;
  // Adding to the old due time rather than to runTime keeps the beat even: a step due at 0.5 and
  // taken at 0.51 leaves the next one due at 1.0.
  nextStepTime += STEP_SECONDS;
  if (onStep) onStep();
}

void MyHero::slideHome(float dt) {
  float x = getPositionX();
  motion::slideHome(x, catchUpSpeed, dt);
  setPositionX(x);
}

void MyHero::flyAsDragon(float dt) {
  const float before = getPositionY();
  setPositionY(feverFlight.step(before, dragonUp, dt));
  dragon->run({dt * scrollSpeed, getPositionY() - before});
}

void MyHero::serveJumpRequest() {
  // The request is used up even when no jump is left, so a press too many is not saved for later.
  if (!std::exchange(jumpRequest, false)) return;
  if (onGround) {
    onGround = false;
    jump(motion::GROUND_JUMP_SPEED, ANI_JUMP_UP, 0);
  } else if (jumpCount < maxJumps) {
    jump(motion::AIR_JUMP_SPEED, ANI_JUMP_ERDUAN, ++jumpCount);
  }
}

void MyHero::jump(float speed, AnimationName animation, int ordinal) {
  vy = speed;
  playAnimation(animation);
  sound::playSE(sound::SE_JUMP);
  if (onJump) onJump(ordinal);
}

// Answers whether the arc has placed the hero in this frame.
bool MyHero::followSpringboardArc(float dt) {
  if (!isOnSpringboardArc()) return false;
  // x runs from negative, while rising, through 0 into the glide. From -3, a scroll of 5 px makes
  // it 2, and the animation changes in that one frame.
  const bool wasRising = springPoint.x < 0;
  springPoint.x += dt * scrollSpeed;
  if (wasRising && springPoint.x >= 0) playAnimation(ANI_ROPE_SWING);
  if (springPoint.x > motion::SPRING_GLIDE_LENGTH) {
    springPoint = NO_POINT;
    return false;
  }
  setPositionY(motion::springHeight(springPoint, springStart, getContentSize().height));
  return true;
}

void MyHero::swing() {
  const Vec2 anchor = ropeAnchor->getPosition();
  if (!motion::isSwingOver(getPosition(), anchor)) {
    setPositionY(motion::swingHeight(getPositionX(), anchor, ropeLength));
    return;
  }
  ropeSent = true;  // so that letting go always somersaults
  endRopeing();
  if (getParent()) getParent()->removeChildrenByName(Rope::NAME);
}

void MyHero::fall(float dt) {
  if (onGround && vy <= 0) return;
  // passesApex needs the speed from before motion::fall changes it. The throwing pose and the
  // somersault are left to play on.
  if (!ropeSent && motion::passesApex(vy, dt) && !isShowing(ANI_JUMP_ERDUAN)) {
    playAnimation(ANI_JUMP_UPING);
  }
  float y = getPositionY();
  motion::fall(y, vy, dt);
  setPositionY(y);
}

void MyHero::setRopeing(Node* anchor) {
  ropeAnchor = anchor;
  if (!anchor) return;
  ropeLength = getPosition().distanceTo(anchor->getPosition());
  playAnimation(ANI_ROPE_SWING);
}

void MyHero::endRopeing() {
  // The anchor's position is read before setRopeing forgets it. An anchor behind the hero gives
  // the throw and refills the air jumps; otherwise the hero drops from rest.
  if (ropeAnchor) {
    const bool isThrown = motion::isAnchorBehind(getPosition(), ropeAnchor->getPosition());
    vy = isThrown ? motion::SWING_THROW_SPEED : 0;
    if (isThrown) jumpCount = 0;
    setRopeing(nullptr);
  }
  if (std::exchange(ropeSent, false)) playAnimation(vy > 0 ? ANI_JUMP_ERDUAN : ANI_JUMP_UPING);
}

void MyHero::sendRope(bool on) {
  if (std::exchange(ropeSent, on) == on) return;
  if (on) {
    playAnimation(ANI_ROPE_THROW);
  } else if (onGround) {
    playAnimation(ANI_RUN);
  } else {
    playAnimation(vy > 0 ? ANI_JUMP_UP : ANI_JUMP_UPING);
  }
}

void MyHero::setHPOffset(int lives) {
  if (lives < 0) {
    if (hurtTime >= 0 || accelerated || disappeared) return;
    hurtTime = IMMUNITY_SECONDS;
    cryOut();
    // The shield takes the whole hit, however large, but the immunity has already begun.
    if (shield) return setShield(false);
  }
  hp = std::min(hp + lives, maxHp);
}

void MyHero::setAccelerated(bool on, int look) {
  // A new sprint during an old one ends that one first, so its aura is gone before the next is
  // shown.
  if (accelerated) endSprint();
  if (!on) return;
  accelerated = true;
  showSprint(look);
  playAnimation(ANI_FLY);
  onGround = false;
  springPoint = NO_POINT;
  endRopeing();
}

void MyHero::endSprint() {
  accelerated = false;
  // This also drops a throw speed that endRopeing may have left when the sprint began.
  vy = 0;
  playAnimation(onGround ? ANI_RUN : ANI_JUMP_UPING);
  hurtTime = IMMUNITY_SECONDS;
  hideSprint();
}

void MyHero::setDisappear(bool hidden) {
  disappeared = hidden;
  setVisible(!hidden);
  vy = 0;
  jumpRequest = false;
}

void MyHero::resize() {
  const float scale = (giant ? GIANT_SCALE : 1) * (small ? SMALL_SCALE : 1);
  // The difference needs the old scale, so this goes before setScale. Going from 1 to 2 lifts the
  // centre by half of HERO_SIZE.height; a call with no change moves nothing.
  setPositionY(getPositionY() + (scale - getScale()) * HERO_SIZE.height / 2);
  setScale(scale);
  setContentSize(HERO_SIZE * scale);
}

float MyHero::heroAngleTo(const Node* node) const {
  return angleDegrees(getPosition(), node->getPosition());
}
