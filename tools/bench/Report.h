#pragma once

#include <algorithm>
#include <array>
#include <limits>
#include <ranges>
#include <string>
#include <vector>

#include "tools/bench/Drawn.h"
#include "tools/bench/Pacing.h"
#include "tools/bench/Samples.h"

namespace bench {

// What was measured on one screen or in one run. Times are in milliseconds.
struct Row {
  std::string name;
  bool isRun = false;
  Samples layers;  // the unit, taken between this row's frames
  Samples frames;
  Samples logic;
  Samples switches;  // those of the frames that change chunk, or enter or leave fever
  Samples drawCalls;
};

// One minute of the long run, frame by frame.
struct Minute {
  static constexpr size_t PARTS = 60;

  std::array<Samples, PARTS> logic;      // a second each
  std::array<Samples, PARTS> reference;  // the fixed work, timed beside the logic of each frame
  Samples nodes;

  // The least median of its parts.
  double logicMillis() const {
    return std::ranges::min(logic | std::views::transform(&Samples::median));
  }

  // The least of its parts' median logic, in units of the fixed work of the same second. Other work
  // on the machine slows some seconds, or the whole machine for a while, and the fixed work with
  // them; whatever grows in the game slows only the logic.
  double relativeLogic() const {
    double least = std::numeric_limits<double>::infinity();
    for (size_t part = 0; part < PARTS; ++part) {
      least = std::min(least, logic[part].median() / reference[part].median());
    }
    return least;
  }
};

struct Report {
  std::vector<Row> rows;
  double windowMegabytes = 0;
  double gameMegabytes = 0;
  Minute early;
  Minute late;
  std::vector<ScreenPacing> pacing;
  std::vector<DrawnCase> drawn;
};

// Every row, then the worst figure of each kind beside its target.
void printTable(const Report& report);

// The worst figures alone.
void printJson(const Report& report);

}  // namespace bench
