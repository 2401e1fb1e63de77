#pragma once

#include <vector>

#include "game/run/Lives.h"
#include "game/world/MyDart.h"

namespace run {

// Launches a dart for each dart point that comes near, and flies it past or into the hero.
class Darts {
 public:
  using List = std::vector<engine::Handle<MyDart>>;

  Darts(Stage& stage, Tally& tally, const PowerUps& powerUps, Fliers& fliers, Lives& lives)
      : _stage(stage), _tally(tally), _powerUps(powerUps), _fliers(fliers), _lives(lives) {}

  // Those that warn and those that fly.
  const List& inFlight() const { return _darts; }

  void update(float dt);
  void clear();

 private:
  void launchDue();
  void meetHero(MyDart& dart);
  void burst(MyDart& dart);
  void remove(MyDart& dart);

  Stage& _stage;
  Tally& _tally;
  const PowerUps& _powerUps;
  Fliers& _fliers;
  Lives& _lives;
  List _darts;
};

}  // namespace run
