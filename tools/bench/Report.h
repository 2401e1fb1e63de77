#pragma once

#include <string>
#include <vector>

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
  Samples logic;
  Samples nodes;
};

struct Report {
  std::vector<Row> rows;
  double windowMegabytes = 0;
  double gameMegabytes = 0;
  Minute early;
  Minute late;
};

// Every row, then the worst figure of each kind beside its target.
void printTable(const Report& report);

// The worst figures alone.
void printJson(const Report& report);

}  // namespace bench
