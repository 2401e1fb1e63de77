#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace stress {

// What was done, by name and count. Those of all cases are added up.
using Figures = std::map<std::string, int64_t>;

// What a case works with.
struct Site {
  std::string folder;  // its own, and empty
  int seed = 0;
  Figures figures = {};

  std::string saveFolder() const { return folder + "/save"; }
};

// One attempt to break the game. It fails by throwing, by crashing or by a sanitizer's report.
struct Case {
  std::string name;
  std::function<void(Site&)> play;
};

using Cases = std::vector<Case>;

struct Schedule {
  int seed = 1;  // each case's own seed follows from it and the case's name
  int jobs = 1;
};

// Plays each case in a process of its own, and prints the figures and the log of each that failed.
// Answers whether all passed.
bool playApart(const Cases& cases, const Schedule& schedule);

// Throws unless it holds.
void require(bool holds, const std::string& otherwise);

}  // namespace stress
