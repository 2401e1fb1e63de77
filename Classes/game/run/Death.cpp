#include "game/run/Death.h"

#include "data/SaveData.h"
#include "data/task.h"

namespace run {
namespace {

constexpr float FALLEN_BELOW_Y = -50;
constexpr float SLIDE_IN_SECONDS = 1;  // the hero starts left of the screen
constexpr float FIRST_OFFER_AFTER = 1;
constexpr float REVIVE_AFTER_SPRINT_OFFER = 6;  // seconds since the death
constexpr float REVIVE_SPRINT_SPEED = 1500;
constexpr float DEATH_SPRINT_SPEED = 2000;
constexpr float DEATH_SPRINT_METRES = 300;
constexpr float DEATH_SPRINT_AFTERMATH = 1;

}  // namespace

Death::Death(World& world, SprintButton& sprintButton, std::function<void()> endRun)
    : _world(world),
      _stage(world.stage),
      _sprintButton(sprintButton),
      _offer(world.stage),
      _endRun(std::move(endRun)) {
  world.lives.onNoneLeft = [this] { gameEnd(); };
}

bool Death::holdsFrame(float dt) {
  if (_offer.takeAcceptance()) revive();
  if (!_offer.isShown()) return false;
  _offer.countDown(dt);
  return true;
}

bool Death::runGameEnd(float dt) {
  if (!_stage.isDead) return false;
  if (_deathPending && isOfferDue(_deathTime + FIRST_OFFER_AFTER)) {
    makeFirstOffer();
  } else if (!_deathPending && isOfferDue(_reviveOfferTime)) {
    chargeRevive();
  } else {
    _world.fliers.hover(dt);
  }
  return true;
}

bool Death::lastFlyEnd() {
  if (!_stage.deathSprinting) return false;
  if (_stage.hero.accelerated) _deathSprintSeenTime = _stage.playTime;
  if (_stage.playTime <= _deathSprintSeenTime + DEATH_SPRINT_AFTERMATH) return false;
  gameEnd();
  return true;
}

void Death::testFall() {
  const engine::Vec2 point = _stage.hero.getPosition();
  if (point.y < FALLEN_BELOW_Y || (point.x < 0 && _stage.playTime > SLIDE_IN_SECONDS)) gameEnd();
}

void Death::startDeathSprint() {
  if (!_sprintButton.accept()) return;
  _world.powerUps.setAcceleratedTime(ACC_HASTE, DEATH_SPRINT_SPEED, DEATH_SPRINT_METRES, true);
  _stage.isDead = false;
  _stage.deathSprinting = true;
  SaveData::setCountSiWangChongCiOffset(-1);
  task::setGrowTaskProgress(GROW_ITEMS_USED, 1);
}

// A sprinting hero cannot go down. The drop after a death sprint is still the same death.
void Death::gameEnd() {
  if (_stage.isDead || _world.powerUps.isSprinting()) return;
  _stage.isDead = true;
  if (!std::exchange(_stage.deathSprinting, false)) task::setAchievementProgress(ACH_DEATHS, 1);
  _world.hook.release();
  if (_offer.isWithdrawn() && !mayOfferDeathSprint()) return _endRun();

  _deathTime = _stage.playTime;
  _deathPending = true;
  _world.fliers.addDeadFlyItem();
}

// A pause panel that opened in this very frame keeps the offer back until the run goes on, so
// that the two never lie one over the other.
bool Death::isOfferDue(float time) const {
  return _stage.playTime > time && !_stage.scene.isPaused();
}

bool Death::mayOfferDeathSprint() const {
  return _stage.rules.offersDeathSprint && !_deathSprintOffered &&
         SaveData::_countSiWangChongCi > 0;
}

void Death::makeFirstOffer() {
  _deathPending = false;
  if (mayOfferDeathSprint()) {
    _deathSprintOffered = true;
    _sprintButton.offer(ACT_DEATH_SPRINT);
    _reviveOfferTime = _deathTime + REVIVE_AFTER_SPRINT_OFFER;
  } else {
    _reviveOfferTime = _stage.rules.earliestGiveUp;
    chargeRevive();
  }
}

// Called again once the panel has closed without a revive.
void Death::chargeRevive() {
  if (_offer.isWithdrawn()) {
    _endRun();
  } else {
    _offer.show();
  }
}

void Death::revive() {
  _world.powerUps.setAcceleratedTime(ACC_FAST, REVIVE_SPRINT_SPEED, _stage.rules.reviveSprintMetres,
                                     true);
  _stage.isDead = false;
  _world.lives.refill();
}

}  // namespace run
