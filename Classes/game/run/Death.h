#pragma once

#include <functional>

#include "game/run/ReviveOffer.h"
#include "game/run/SprintButton.h"
#include "game/run/World.h"

namespace run {

// From the moment that the hero goes down until it runs again or the run is over. The world stands
// still meanwhile. After a second comes the death sprint's offer, if there is one, and then the
// revive's.
class Death {
 public:
  Death(World& world, SprintButton& sprintButton, std::function<void()> endRun);

  bool isOfferingRevive() const { return _offer.isShown(); }

  // Carries out an accepted revive. Answers true while the offer is up, which stops even the clock.
  bool holdsFrame(float dt);

  // Answers true while the hero is down.
  bool runGameEnd(float dt);

  // Answers true in the frame in which the hero drops after a death sprint.
  bool lastFlyEnd();

  // Off the bottom or the left of the screen.
  void testFall();

  void startDeathSprint();

 private:
  void gameEnd();
  bool isOfferDue(float time) const;
  bool mayOfferDeathSprint() const;
  void makeFirstOffer();
  void chargeRevive();
  void revive();

  World& _world;
  Stage& _stage;
  SprintButton& _sprintButton;
  ReviveOffer _offer;
  std::function<void()> _endRun;
  bool _deathPending = false;  // no offer has been made for this death yet
  bool _deathSprintOffered = false;
  float _deathTime = 0;
  float _reviveOfferTime = 0;
  float _deathSprintSeenTime = 0;
};

}  // namespace run
