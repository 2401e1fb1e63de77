#pragma once

#include "game/run/Lives.h"

namespace run {

// The spikes and blocks of the current chunk. They hurt or stop the hero, unless it breaks them.
class Obstacles {
 public:
  Obstacles(Stage& stage, Tally& tally, const PowerUps& powerUps, Fliers& fliers, Lives& lives)
      : _stage(stage), _tally(tally), _powerUps(powerUps), _fliers(fliers), _lives(lives) {}

  void meetSpikes();
  void meetBlocks(float dt);

 private:
  struct Bounce {
    bool stomped = false;
    bool bumpedHead = false;
  };

  void burstSpike(Trap& spike);
  void touchBlock(MyBlock& block, float rise, Bounce& bounce);
  void setBreakBlock(MyBlock& block);
  void bounceOff(float vy, int jumpCount, MyHero::AnimationName animation);
  bool hasSprintedPast(float x) const;

  // Gives their pictures to those of the current and the back piece that are left of `x`.
  template <class T>
  void wake(MyMap::Nodes<T> MyMap::*list, float x) const;

  Stage& _stage;
  Tally& _tally;
  const PowerUps& _powerUps;
  Fliers& _fliers;
  Lives& _lives;
};

}  // namespace run
