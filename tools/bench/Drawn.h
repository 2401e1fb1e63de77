#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "tools/drive/Driver.h"

namespace bench {

// How far the pictures between two steps draw something from its place on the way between its
// screen places before the last step and now, or from its place now where that way is a jump. The
// places are read from what the renderer was given, in points.
struct DrawnCase {
  std::string name;
  double errorPoints = 0;
};

// With the achievements on stage: the rows that their list recycles as it is dragged.
DrawnCase measureRecycledRow(drive::Driver& driver, engine::Node& achievements);

// In a run under way: a child that jumps in a moving layer, a child handed from a moving layer to
// a still one, new emitters in a moving layer, and the next chunk as it enters the course.
std::vector<DrawnCase> measureDrawnInRun(drive::Driver& driver);

}  // namespace bench
