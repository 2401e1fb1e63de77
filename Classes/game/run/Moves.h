#pragma once

#include "game/run/Collision.h"
#include "game/run/Passages.h"
#include "game/run/PowerUps.h"
#include "game/world/MyShadow.h"

namespace run {

// The hero's way over the course: what the buttons make it do, its own step, and the floors and
// walls that stop it.
class Moves {
 public:
  Moves(Stage& stage, Tally& tally, const PowerUps& powerUps, Hook& hook, Passages& passages)
      : _stage(stage), _tally(tally), _powerUps(powerUps), _hook(hook), _passages(passages) {}

  void addShadow();

  // Whether a jump or a throw would be heeded now.
  bool isHeroFree() const;

  // From a springboard, through a door, or else an ordinary one.
  void jump();

  void pressRope();
  void releaseRope();
  void setFlyUp(bool held) { _feverFlyUp = held; }

  // Floors and walls are tested from where the hero was when this was called.
  void rememberHero() { _before = boxOf(_stage.hero); }

  // A sprinter floats at mid height.
  void liftSprinter();

  void runHero(float dt);
  void meetRoads(float dt);

 private:
  bool trySpringboard();
  void onHeroJump(int ordinal);
  void onHeroStep();
  bool meetFloor(float dt);
  void meetWall(float dt);
  void setOnGround(bool landed);

  Stage& _stage;
  Tally& _tally;
  const PowerUps& _powerUps;
  Hook& _hook;
  Passages& _passages;
  MyShadow* _shadow = nullptr;
  Box _before;
  bool _feverFlyUp = false;
};

// Puts the hero against something that stands in its way at this screen x.
void stopHeroAt(MyHero& hero, float x);

}  // namespace run
