#pragma once

#include "game/run/Stage.h"

namespace run {

// The panel that offers a fallen hero another go, for three seconds or, once for one hero, for as
// long as the player likes. It comes at every death until the player gives up or lets it lapse.
class ReviveOffer {
 public:
  explicit ReviveOffer(Stage& stage);

  bool isShown() const { return _panel.isVisible(); }
  bool isWithdrawn() const { return _isWithdrawn; }

  void show();

  // Answers true once for each time that the player has accepted, and closes the panel.
  bool takeAcceptance();

  void countDown(float dt);

 private:
  void onReviveAccept() { _reviveGranted = true; }
  void onReviveDecline();

  Stage& _stage;
  engine::Node& _panel;
  int _reviveCount = 0;
  float _percentLeft = 0;
  bool _isTimed = true;
  bool _isWithdrawn = false;
  bool _reviveGranted = false;
};

}  // namespace run
