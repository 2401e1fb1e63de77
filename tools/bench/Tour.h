#pragma once

#include <string>

#include "tools/bench/Report.h"

namespace bench {

// For how many seconds of the game's time each thing is measured.
struct Pace {
  double screen;
  double run;
  double classicRun;
  int drawsEvery;  // frames; those that switch are always drawn
};

inline constexpr Pace FULL_PACE{.screen = 2, .run = 60, .classicRun = 240, .drawsEvery = 1};
inline constexpr Pace QUICK_PACE{.screen = 1, .run = 20, .classicRun = 60, .drawsEvery = 4};

// Plays one sitting, from the launch through every menu and mode to the long run, and measures it.
// The save goes into the given folder. Throws a `drive::Failure` when the game does not follow.
Report takeTour(const Pace& pace, const std::string& saveFolder);

}  // namespace bench
