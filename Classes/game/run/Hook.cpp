/*
 * Carries the hook from throw to release. Presses are only flagged until serveRequests acts on
 * them, the throw before the release; update then moves a hook that holds along with the course,
 * or tests a loose one against the bars of the current chunk. The hook is looked up by name in the
 * scene each time, so callers must allow for null.
 */
#include "game/run/Hook.h"

#include "data/task.h"
#include "game/run/Collision.h"

namespace run {

Rope* Hook::rope() const {
  return static_cast<Rope*>(_stage.scene.getChildByName(Rope::NAME));
}

void Hook::serveRequests() {
  const MyHero& hero = _stage.hero;
  // The flag is cleared even when the hero is on the ground or gone, so a press that cannot be
  // served is not kept for a later frame.
  if (std::exchange(_ropePressed, false) && !hero.onGround && !hero.disappeared) throwHook();
  if (std::exchange(_ropeReleased, false)) release();
}

void Hook::update(float dt) {
  Rope* hook = rope();
  if (!hook) return;
  hook->run(dt);
  if (_stage.hero.ropeAnchor) {
    hook->setPositionX(hook->getPositionX() - _stage.runSpeed * dt);
  } else {
    tryToCatch(*hook);
  }
}

void Hook::release() {
  if (Rope* hook = rope()) {
    _stage.hero.endRopeing();
    hook->removeFromParent();
  }
  _stage.hero.sendRope(false);
}

void Hook::removeIfLoose() {
  if (!_stage.hero.ropeAnchor) _stage.scene.removeChildrenByName(Rope::NAME);
}

void Hook::throwHook() {
  MyHero& hero = _stage.hero;
  hero.setRopeing(nullptr);
  removeIfLoose();
  Rope* hook = Rope::createWithHero(&hero);
  hook->setPosition(hero.getPosition() + MyHero::HAND_OEFFSET);
  _stage.scene.addChild(hook, hero.getLocalZOrder() - 1, Rope::NAME);
  hero.sendRope(true);
}

void Hook::tryToCatch(Rope& hook) {
  const MyMap& map = _stage.course.curMap();
  const auto point = hookCatch(hook.last, hook.getPosition(), map.ropeList, map.getPositionX());
  if (!point) return;
  hook.done = true;
  hook.setPosition(*point);
  _stage.hero.setRopeing(&hook);

  const float points = _stage.loadout.ropeScore;
  if (points > 0) _tally.score(_stage.hero.getPosition(), points);
  if (_stage.rules.countsMoves) task::setAchievementProgress(ACH_HOOK_CATCHES, 1);
  ++_tally.ropeCatches;
}

}  // namespace run
