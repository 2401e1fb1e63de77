#pragma once

#include <string>
#include <vector>

namespace bench {

// How the frame loop showed a steadily moving body on one simulated screen, with one kind of swap
// and one cost of drawing.
struct ScreenPacing {
  std::string name;
  double hertz = 0;
  bool swapWaits = false;
  double drawRefreshes = 0;       // the most that a picture takes, from its refresh to its present
  double errorMillis = 0;         // at the 99th percentile, in ms of the body's motion
  double picturesPerRefresh = 0;  // the share of refreshes that showed a new picture
  double evenCadence = 0;         // the share of intervals between pictures that are the usual one
  double hitchRecoverySeconds = 0;  // from a burst of slow pictures to the usual cadence
  double latencyRefreshes = 0;      // the longest from a key press to a picture of its step
  bool countsLatency = false;       // whether the figures of latency take this screen in
  // Not where pictures hitch at random: the time to a second of the usual cadence would be theirs.
  bool countsRecovery = true;

  bool drawFitsRefresh() const { return drawRefreshes < 1; }
};

// Runs the real frame loop and the director's steps and drawing on screens of common rates.
std::vector<ScreenPacing> measurePacing();

}  // namespace bench
