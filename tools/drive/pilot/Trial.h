#pragma once

#include <string>

namespace drive {

class Driver;

// One chunk at one speed, for the first hero, with no power-up and no fever to help him.
struct Trial {
  std::string chunk;  // as a chunk source names it
  int speed;
  bool takesDoors = false;
};

// Puts the trial on stage and lets the autopilot run it. Answers "clear", or else what went wrong
// and where, such as "hurt at cell 120"; the run is then left standing at that frame.
std::string crossChunk(Driver& driver, const Trial& trial);

}  // namespace drive
