#pragma once

#include <functional>

#include "game/run/Fliers.h"

namespace run {

// The hero's lives and their hearts in the HUD, and the shield that renews itself.
class Lives {
 public:
  Lives(Stage& stage, Fliers& fliers) : _stage(stage), _fliers(fliers) {}

  // Called whenever a change leaves the hero with none.
  std::function<void()> onNoneLeft;

  void setHPOffset(int change);
  void refill() { setHPOffset(_stage.hero.maxHp - _stage.hero.hp); }
  void renewShield();

 private:
  void showHearts();

  Stage& _stage;
  Fliers& _fliers;
  int _shownHP = 0;
  float _shieldLostTime = 0;
};

}  // namespace run
