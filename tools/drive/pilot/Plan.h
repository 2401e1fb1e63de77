#pragma once

#include <deque>

#include "game/run/World.h"
#include "tools/drive/pilot/Search.h"

namespace drive {

// One frame of a plan.
struct PlanStep {
  Move move = Move::None;
  engine::Vec2 position;     // where it leaves the hero
  bool isCloseCall = false;  // pressing a little early or late would go wrong here
  bool mayPlanAnew = false;  // a plan that begins after it can go on as this one does
};

using Plan = std::deque<PlanStep>;

inline constexpr int PLAN_FRAMES = 270;
inline constexpr int SLACK_FRAMES = 3;

// The richest way over the course that also works when every press is `SLACK_FRAMES` early, or as
// much late. Failing that, the one with the least risk; failing that, with the least harm.
Plan planRun(const run::World& world, int framesSincePress);

// The dragon's richest way through the sky.
Plan planFlight(const run::World& world, bool isClimbing);

}  // namespace drive
