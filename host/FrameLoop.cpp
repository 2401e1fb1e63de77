#include "host/FrameLoop.h"

#include <algorithm>

#include "engine/base/Log.h"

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
constexpr int UNWAITED_SWAPS_TO_TIME_BY_CLOCK = 4;

// Room left before a refresh for the waking up late that every sleep and swap suffers.
Clock::duration marginOf(Clock::duration refresh) {
  return std::max<Clock::duration>(refresh / 8, 1ms);
}

// A waiting swap made sooner than this before its refresh would show at the one before.
Clock::duration earliestPresentBefore(Clock::duration refresh) {
  return refresh * 3 / 4;
}

// A picture that takes longer than twice the median, and a quarter of a refresh more, is a stall:
// a scene that loads, or a swap held up by another program. It tells nothing of those to come.
constexpr int STALL_RATIO = 2;
Clock::duration stallSlack(Clock::duration refresh) {
  return refresh / 4;
}

// A share falls only with this much room to spare, or a cost near a refresh would flip it to and
// fro.
Clock::duration shareHysteresis(Clock::duration refresh) {
  return refresh / 4;
}

// Where a waiting swap returns as a rule later than a present's margin after its refresh, the
// earliest of its returns may be late as well, and the grid with them: the present leaves room for
// that.
Clock::duration lateGridAllowance(Clock::duration refresh) {
  return refresh / 4;
}

// Returns whose phase on the refreshes moves less than this share of a refresh from one to the
// next, as a rule, come as their pictures show; the first few tell too little.
constexpr int PUNCTUAL_WANDER = 8;
constexpr size_t WANDERS_TO_TELL = 4;

// The grid's period lies within this share of the reported one, where the returns come as their
// pictures show, and where they come late. Those that come late fit it from this many on, by this
// share of what they tell at a time, and until then the grid lies along the latest of them.
constexpr int MOST_PUNCTUAL_DRIFT = 3;
constexpr int MOST_LATE_DRIFT = 100;
constexpr size_t LATE_RETURNS_TO_FIT = 32;
constexpr int PERIOD_SMOOTHING = 8;
constexpr size_t UNFITTED_ANCHORING_RETURNS = 32;

constexpr engine::Logger pictureLog{"pictures"};

double millis(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

}  // namespace

FrameLoop::FrameLoop(Screen& screen, Clock::duration stepInterval)
    : _screen(screen),
      _stepInterval(stepInterval),
      _refresh(refreshOf(screen)),
      _pacer(stepInterval, screen.now()),
      _timing(screen.swapWaits() ? Timing::BySwap : Timing::ByClock),
      _lastShown(screen.now()),
      _probesLeft(PROBES),
      _logsPictures(screen.logsPictures()),
      _start(screen.now()) {
  _grid.restart(_refresh);
}

void FrameLoop::run(Game& game) {
  while (!game.isOver()) {
    if (game.isInBackground()) game.waitInBackground();
    showPicture(game);
  }
}

void FrameLoop::showPicture(Game& game) {
  followRefresh();
  const Clock::time_point shown = nextShowing(_screen.now());
  ++_pictures;
  if (shown != _lastShown + _share * refresh()) miss();
  const bool isProbe = _timing == Timing::BySwap && _probesLeft > 0;
  // Input that is read as late as the picture allows shows the sooner.
  const Clock::time_point start = shown - cost() - presentMargin();
  if (!isProbe && _screen.now() < start) _screen.sleepUntil(start);
  const Clock::time_point began = _screen.now();
  const int steps = _pacer.takeStepsFor(shown);
  for (int left = steps; left > 0 && !game.isOver(); --left) game.step();
  if (game.isOver()) return;
  _stepsTaken += steps;
  const float stepFraction = _pacer.stepFraction(shown);
  game.draw(stepFraction);
  const Clock::duration drawing = _screen.now() - began;
  if (_timing == Timing::ByClock) {
    presentByClock(shown, drawing);
  } else {
    presentBySwap(shown, drawing, isProbe);
  }
  if (_logsPictures) logPicture(shown, steps, stepFraction);
}

// The next refresh of the share, unless the picture can no longer be ready for it: after a stall,
// in the background, or as the share grows. Then the first refresh that it can still make. Where
// the swap does not wait, a picture that is late by less than half a refresh, while pictures as a
// rule fit, shows as it is ready, drawn for that moment: a little late is a smaller jump than a
// refresh missed.
Clock::time_point FrameLoop::nextShowing(Clock::time_point now) const {
  const Clock::duration refresh = this->refresh();
  const Clock::time_point shown = _lastShown + _share * refresh;
  const Clock::time_point ready =
      now + (_timing == Timing::ByClock ? _costs.median() : cost() + gridAllowance());
  if (shown >= ready) return shown;
  const bool usuallyFits = _costs.median() + marginOf(_refresh) <= _share * _refresh;
  if (_timing == Timing::ByClock && usuallyFits && ready - shown < refresh / 2) return ready;
  return shown + (ready - shown + refresh - 1ns) / refresh * refresh;
}

Clock::duration FrameLoop::refresh() const {
  return _timing == Timing::BySwap ? _grid.period() : _refresh;
}

// The picture showed at the refresh of the grid that followed its present, though the swap may
// return long after: the rhythm is the display's, not that of the returns.
void FrameLoop::presentBySwap(Clock::time_point shown, Clock::duration drawing, bool isProbe) {
  keepCost(drawing);
  const Clock::time_point earliest = shown - earliestPresentBefore(refresh());
  if (_screen.now() < earliest) _screen.sleepUntil(earliest);
  const Clock::time_point made = _screen.now();
  _screen.present();
  const Clock::time_point returned = _screen.now();
  _lastShown = _grid.follow(made, returned);
  _returnedLate = returned - _lastShown;
  if (_lastShown > shown + refresh() / 2) {
    miss();
  } else {
    _lateStarts.keep(_returnedLate);
  }
  if (isProbe) learnWhetherSwapWaits(made, shown, returned);
}

// The picture shows as the swap is done. The rhythm is the loop's own, so a swap that is late once
// leaves it as it was.
void FrameLoop::presentByClock(Clock::time_point shown, Clock::duration drawing) {
  const Clock::duration swapTime = _swapTimes.median();
  const bool isReady = _screen.now() < shown - swapTime;
  isReady ? _screen.sleepUntil(shown - swapTime) : miss();
  const Clock::time_point made = _screen.now();
  _screen.present();
  _swapTimes.keep(_screen.now() - made);
  keepCost(drawing + (_screen.now() - made));
  _lastShown += (shown - _lastShown) / _refresh * _refresh;  // the refresh, though it came late
  if (isReady) _lateStarts.keep(_screen.now() - _lastShown);
}

void FrameLoop::learnWhetherSwapWaits(Clock::time_point made, Clock::time_point shown,
                                      Clock::time_point returned) {
  --_probesLeft;
  const Clock::duration margin = marginOf(_refresh);
  if (made > shown - 2 * margin) return;  // too late to tell
  const bool hasWaited = returned >= shown - margin;
  _swapsThatDidNotWait = hasWaited ? 0 : _swapsThatDidNotWait + 1;
  if (_swapsThatDidNotWait >= UNWAITED_SWAPS_TO_TIME_BY_CLOCK) _timing = Timing::ByClock;
}

// The window may have moved to a display of another rate.
void FrameLoop::followRefresh() {
  const Clock::duration refresh = refreshOf(_screen);
  if (refresh == _refresh) return;
  _refresh = refresh;
  _grid.restart(refresh);
  _share = 1;
  _hasMissedAgain = true;
  _share = shareFor(cost());
}

// A picture longer than the steps that the pacer makes up for one is a stall, even among the first
// pictures, where there are too few peers to tell it by.
void FrameLoop::keepCost(Clock::duration picture) {
  if (picture > FramePacer::MOST_STEPS_PER_PICTURE * _stepInterval) return;
  _costs.keep(picture);
  _share = shareFor(cost());
  _hasMissedAgain = false;
}

// One picture now and then that misses its share is a late return or a slow picture; another soon
// after says that the share is too short.
void FrameLoop::miss() {
  if (_lastMissed == _pictures) return;
  _hasMissedAgain = _hasMissedAgain || _pictures - _lastMissed <= static_cast<long>(Recent::KEPT);
  _lastMissed = _pictures;
}

Clock::duration FrameLoop::cost() const {
  return _costs.mostOfPeers(stallSlack(_refresh));
}

Clock::duration FrameLoop::gridAllowance() const {
  const bool returnsLate = _timing == Timing::BySwap && _grid.usualLateness() > marginOf(_refresh);
  return returnsLate ? lateGridAllowance(_refresh) : 0ns;
}

Clock::duration FrameLoop::presentMargin() const {
  return marginOf(_refresh) + gridAllowance();
}

// The fewest refreshes that a picture fits in, from the refresh before it, up to as many as the
// steps that the pacer makes up for one picture. Where the swap waits and returns late, the picture
// is drawn after the return, and fits only as `nextShowing` finds it ready: else a late return
// would now and then cost the picture a refresh, and the share would not be even.
int FrameLoop::refreshesFor(Clock::duration needed) const {
  const Clock::duration refresh = this->refresh();
  const auto most = FramePacer::MOST_STEPS_PER_PICTURE * _stepInterval / refresh;
  return static_cast<int>(std::clamp<Clock::rep>((needed + refresh - 1ns) / refresh, 1, most));
}

Clock::duration FrameLoop::neededFor(Clock::duration cost) const {
  return _lateStarts.mostOfPeers(stallSlack(_refresh)) + cost + gridAllowance();
}

// A share rises once pictures miss it, as one that only the costs kept say is short may be
// fitted still; it falls only with room to spare.
int FrameLoop::shareFor(Clock::duration cost) const {
  const Clock::duration needed = neededFor(cost);
  const int fitting = refreshesFor(needed);
  if (fitting > _share) return _hasMissedAgain ? fitting : _share;
  return std::min(_share, refreshesFor(needed + shareHysteresis(refresh())));
}

// The moment is counted in steps, so that its change from one picture to the next, times the
// distance of a step, is how far the picture moved what it shows.
void FrameLoop::logPicture(Clock::time_point shown, int steps, float stepFraction) {
  pictureLog.debug("shown {:.3f} ms, planned {:.3f} ms, {} steps, fraction {:.4f}, moment {:.4f}",
                   millis(_screen.now() - _start), millis(shown - _start), steps, stepFraction,
                   static_cast<double>(_stepsTaken - 1) + stepFraction);
}

void FrameLoop::RefreshGrid::restart(Clock::duration period) {
  _reported = period;
  _period = period;
  _count = 0;
  _lateness = {};
  _wander = {};
  _isPunctual = true;
}

// Where the returns come as their pictures show, each tells its refresh, counted on from the last;
// the grid then follows them however far the display runs from the rate that it reports. Where they
// come late, only the grid can tell a refresh from the next, and the returns counted so far were
// counted the other way.
Clock::time_point FrameLoop::RefreshGrid::follow(Clock::time_point made,
                                                 Clock::time_point returned) {
  if (_count > 0) keepWander(returned);
  if (_isPunctual && _count > WANDERS_TO_TELL && _wander.median() > _reported / PUNCTUAL_WANDER) {
    _isPunctual = false;
    _count = 0;
    _period = _reported;
  }
  if (_count == 0) _anchor = returned;
  const int64_t refresh = _count == 0 ? 0 : _isPunctual ? countedOn(returned) : firstFrom(made);
  const Return shown{refresh, returned};
  _returns[_count++ % KEPT] = shown;
  fit();
  _lateness.keep(lateness(shown));
  return at(shown.refresh);
}

// How far a return's phase on the refreshes moves from the last one's. Returns that come as their
// pictures show move little, even on a period a little off; late ones, by their lateness.
void FrameLoop::RefreshGrid::keepWander(Clock::time_point returned) {
  const Clock::duration since = returned - last().at;
  const Clock::duration phase = since - (since + _period / 2) / _period * _period;
  const Clock::duration moved = std::chrono::abs(phase - _lastPhase);
  if (_count >= 2) _wander.keep(std::min(moved, _period - moved));
  _lastPhase = phase;
}

int64_t FrameLoop::RefreshGrid::countedOn(Clock::time_point returned) const {
  const int64_t refreshes = (returned - last().at + _period / 2) / _period;
  return last().refresh + std::max<int64_t>(refreshes, 1);
}

int64_t FrameLoop::RefreshGrid::firstFrom(Clock::time_point moment) const {
  int64_t refresh = (moment - _anchor) / _period;  // toward zero
  if (at(refresh) < moment) ++refresh;
  return refresh;
}

// The slope of the line under all the returns kept that the middle ones lie on: the edge of their
// lower hull that spans the middle refresh. Late returns lie above it, however late.
Clock::duration FrameLoop::RefreshGrid::lowerSlope() const {
  const size_t count = std::min(_count, KEPT);
  const size_t oldest = _count - count;
  const auto point = [&](size_t i) { return _returns[(oldest + i) % KEPT]; };
  const auto isAbove = [](const Return& a, const Return& b, const Return& c) {
    const double across = static_cast<double>(b.refresh - a.refresh) * (c.at - a.at).count() -
                          static_cast<double>(c.refresh - a.refresh) * (b.at - a.at).count();
    return across <= 0;  // b lies on or above the line from a to c
  };
  std::array<Return, KEPT> hull;
  size_t size = 0;
  for (size_t i = 0; i < count; ++i) {
    while (size >= 2 && isAbove(hull[size - 2], hull[size - 1], point(i))) --size;
    hull[size++] = point(i);
  }
  const int64_t middle = (point(0).refresh + point(count - 1).refresh) / 2;
  size_t edge = 0;
  while (edge + 2 < size && hull[edge + 1].refresh <= middle) ++edge;
  const Return& from = hull[edge];
  const Return& to = hull[edge + 1];
  return (to.at - from.at) / (to.refresh - from.refresh);
}

const FrameLoop::RefreshGrid::Return& FrameLoop::RefreshGrid::earliestOf(size_t begin,
                                                                         size_t end) const {
  size_t earliest = begin;
  for (size_t i = begin + 1; i < end; ++i) {
    if (lateness(_returns[i % KEPT]) < lateness(_returns[earliest % KEPT])) earliest = i;
  }
  return _returns[earliest % KEPT];
}

// Where the returns come as their pictures show, the period is that of their lower hull. Where
// they come late, it is fitted only once many are kept, a share at a time, and only a little off
// the reported one: a wrong count of refreshes would fit a wrong period as well. Then the grid
// along the earliest return; until the period is fitted, the earliest of the latest ones, where a
// period a little off moves it least.
void FrameLoop::RefreshGrid::fit() {
  const size_t count = std::min(_count, KEPT);
  if (_isPunctual && count >= 2) {
    _period = near(lowerSlope(), MOST_PUNCTUAL_DRIFT);
  } else if (!_isPunctual && count >= LATE_RETURNS_TO_FIT) {
    _period += (near(lowerSlope(), MOST_LATE_DRIFT) - _period) / PERIOD_SMOOTHING;
  }
  const bool isFitted = _isPunctual || count >= LATE_RETURNS_TO_FIT;
  const size_t anchoring = isFitted ? count : std::min(count, UNFITTED_ANCHORING_RETURNS);
  _anchor += lateness(earliestOf(_count - anchoring, _count));
}

Clock::duration FrameLoop::RefreshGrid::near(Clock::duration period, int share) const {
  return std::clamp(period, _reported - _reported / share, _reported + _reported / share);
}

Clock::duration FrameLoop::Recent::median() const {
  const size_t count = std::min(_count, KEPT);
  std::array<Clock::duration, KEPT> sorted = _durations;
  std::nth_element(sorted.begin(), sorted.begin() + count / 2, sorted.begin() + count);
  return sorted[count / 2];
}

Clock::duration FrameLoop::Recent::mostOfPeers(Clock::duration slack) const {
  const size_t count = std::min(_count, KEPT);
  std::array<Clock::duration, KEPT> sorted = _durations;
  std::sort(sorted.begin(), sorted.begin() + count);
  const Clock::duration stall = sorted[count / 2] * STALL_RATIO + slack;
  const auto peers = std::upper_bound(sorted.begin(), sorted.begin() + count, stall);
  return peers == sorted.begin() ? Clock::duration{} : *(peers - 1);
}

}  // namespace host
