#pragma once

#include "game/run/Darts.h"
#include "game/run/Moves.h"
#include "game/run/Obstacles.h"
#include "game/run/Pickups.h"

namespace run {

// The pieces by which the hero meets the course, wired together. Each knows only those above it.
class World {
 public:
  World(engine::Node& scene, RunRules rules, Runner runner)
      : stage(scene, std::move(rules), runner) {}

  // One frame with everything in it. The treasure run and the tutorial take fewer steps.
  void step(float dt);

  void scroll(float dt);
  void addDistance(float dt) { tally.setDistanceOffset(stage.runSpeed * dt); }

  // Whether the hero is on the open course with nothing special under way or about to start.
  bool isCalm() const;

  Stage stage;
  Tally tally{stage};
  Gauge gauge{stage};
  PowerUps powerUps{stage, tally};
  Rewards rewards{stage, tally, gauge, powerUps};
  Pickups pickups{stage, powerUps, rewards};
  Fliers fliers{stage, tally, powerUps, rewards};
  Hook hook{stage, tally};
  Passages passages{stage, hook};
  Moves moves{stage, tally, powerUps, hook, passages};
  Lives lives{stage, fliers};
  Obstacles obstacles{stage, tally, powerUps, fliers, lives};
  Darts darts{stage, tally, powerUps, fliers, lives};
};

}  // namespace run
