#include "host/FrameLoop.h"

#include <algorithm>

namespace host {
namespace {

using Clock = Screen::Clock;
using namespace std::chrono_literals;

// What a display that reports no rate is taken to run at.
constexpr Clock::duration UNREPORTED_REFRESH = Clock::duration(1s) / 60;

// A rate outside these is a driver's mistake, and is taken as none: paced to it, the game would
// step a few times a second, or draw as fast as it can.
constexpr Clock::duration LONGEST_REFRESH = Clock::duration(1s) / 24;
constexpr Clock::duration SHORTEST_REFRESH = Clock::duration(1s) / 1000;

Clock::duration refreshOf(const Screen& screen) {
  const std::optional<Clock::duration> reported = screen.refreshPeriod();
  if (!reported || *reported < SHORTEST_REFRESH || *reported > LONGEST_REFRESH) {
    return UNREPORTED_REFRESH;
  }
  return *reported;
}

// The first pictures are presented early, for the loop to find out whether the swap waits: one that
// does cannot come back before its refresh. A few in a row that do tell it apart from a stall.
constexpr int PROBES = 16;
constexpr int UNWAITED_SWAPS_TO_PACE = 4;

// Room left before a refresh for the waking up late that every sleep and swap suffers.
Clock::duration marginOf(Clock::duration refresh) {
  return std::max<Clock::duration>(refresh / 8, 1ms);
}

// A waiting swap made sooner than this before its refresh would show at the one before.
Clock::duration earliestPresentBefore(Clock::duration refresh) {
  return refresh * 3 / 4;
}

}  // namespace

FrameLoop::FrameLoop(Screen& screen, Clock::duration stepInterval)
    : _screen(screen),
      _stepInterval(stepInterval),
      _refresh(refreshOf(screen)),
      _pacer(stepInterval, screen.now()),
      _isPaced(!screen.swapWaits()),
      _lastShown(screen.now()),
      _probesLeft(PROBES) {}

void FrameLoop::run(Game& game) {
  while (!game.isOver()) {
    if (game.isInBackground()) game.waitInBackground();
    showPicture(game);
  }
}

void FrameLoop::showPicture(Game& game) {
  followRefresh();
  const Clock::time_point shown = nextShowing(_screen.now());
  const bool isProbe = !_isPaced && _probesLeft > 0;
  // Input that is read as late as the picture allows shows the sooner.
  const Clock::time_point start = shown - cost() - marginOf(_refresh);
  if (!isProbe && _screen.now() < start) _screen.sleepUntil(start);
  const Clock::time_point began = _screen.now();
  for (int steps = _pacer.takeStepsFor(shown); steps > 0 && !game.isOver(); --steps) game.step();
  if (game.isOver()) return;
  game.draw(_pacer.stepFraction(shown));
  const Clock::duration drawing = _screen.now() - began;
  if (_isPaced) {
    presentPaced(shown, drawing);
  } else {
    presentOnWaitingSwap(shown, drawing, isProbe);
  }
}

// The next refresh of the share, unless the picture can no longer be ready for it: after a stall,
// in the background, or as the share grows. Then the first refresh that it can still make, or,
// where the swap does not wait for one, the moment that it is ready.
Clock::time_point FrameLoop::nextShowing(Clock::time_point now) {
  const Clock::time_point shown = _lastShown + _share * _refresh;
  const Clock::time_point ready = now + cost();
  if (shown >= ready) return shown;
  if (_isPaced) return ready;
  return shown + (ready - shown + _refresh - 1ns) / _refresh * _refresh;
}

// The picture shows as the swap is done.
void FrameLoop::presentPaced(Clock::time_point shown, Clock::duration drawing) {
  if (_screen.now() < shown - _swapTime) _screen.sleepUntil(shown - _swapTime);
  const Clock::time_point made = _screen.now();
  _screen.present();
  _swapTime = _screen.now() - made;
  keepCost(drawing + _swapTime);
  _lastShown = shown;
}

void FrameLoop::presentOnWaitingSwap(Clock::time_point shown, Clock::duration drawing,
                                     bool isProbe) {
  keepCost(drawing);
  const Clock::time_point earliest = shown - earliestPresentBefore(_refresh);
  if (_screen.now() < earliest) _screen.sleepUntil(earliest);
  const Clock::time_point made = _screen.now();
  _screen.present();
  _lastShown = _screen.now();
  if (isProbe) learnWhetherSwapWaits(made, shown);
}

void FrameLoop::learnWhetherSwapWaits(Clock::time_point made, Clock::time_point shown) {
  --_probesLeft;
  const Clock::duration margin = marginOf(_refresh);
  if (made > shown - 2 * margin) return;  // too late to tell
  const bool hasWaited = _lastShown >= shown - margin;
  _swapsThatDidNotWait = hasWaited ? 0 : _swapsThatDidNotWait + 1;
  if (_swapsThatDidNotWait >= UNWAITED_SWAPS_TO_PACE) _isPaced = true;
}

// The window may have moved to a display of another rate.
void FrameLoop::followRefresh() {
  const Clock::duration refresh = refreshOf(_screen);
  if (refresh == _refresh) return;
  _refresh = refresh;
  _share = shareFor(cost());
}

void FrameLoop::keepCost(Clock::duration cost) {
  _costs[_costCount++ % COSTS_KEPT] = cost;
  _share = shareFor(this->cost());
}

// Nearly the longest of late, so that a picture that stalled once does not count.
Clock::duration FrameLoop::cost() const {
  std::array<Clock::duration, COSTS_KEPT> costs = _costs;
  std::ranges::nth_element(costs, costs.end() - COSTS_IGNORED - 1);
  return costs[COSTS_KEPT - COSTS_IGNORED - 1];
}

// The fewest refreshes that a picture fits in, but never fewer pictures than steps.
int FrameLoop::shareFor(Clock::duration cost) const {
  const int most = std::max(1, static_cast<int>(_stepInterval / _refresh));
  for (int share = 1; share < most; ++share) {
    if (cost + marginOf(_refresh) <= share * _refresh) return share;
  }
  return most;
}

}  // namespace host
