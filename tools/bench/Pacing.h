#pragma once

#include <vector>

namespace bench {

// How the frame loop showed a steadily moving body on a simulated screen.
struct ScreenPacing {
  double hertz = 0;
  double errorMillis = 0;         // at the 99th percentile, in ms of the body's motion
  double picturesPerRefresh = 0;  // the share of refreshes that showed a new picture
  double latencyRefreshes = 0;    // the longest from a key press to a picture of its step
  bool countsLatency = false;     // whether the figure of latency takes this rate in
};

// Runs the real frame loop and the director's steps on screens of common rates.
std::vector<ScreenPacing> measurePacing();

}  // namespace bench
