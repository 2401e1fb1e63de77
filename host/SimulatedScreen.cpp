/*
 * Simulates a display by arithmetic alone: sleeping, drawing and presenting move _now on by what
 * the settings make them cost. Refreshes are numbered, and their times are worked out from an
 * anchor, the pair _rateSince and _rateSinceRefresh, which changeRate() moves. Random costs come
 * from one seeded generator, so the same calls with the same settings repeat exactly.
 */
#include "host/SimulatedScreen.h"

#include <cmath>

namespace host {
namespace {

using namespace std::chrono_literals;

// Where in a refresh the clock starts: anywhere but on one.
constexpr double START_PHASE = 0.37;

}  // namespace

SimulatedScreen::SimulatedScreen(const Settings& settings)
    : _settings(settings), _random(settings.seed) {
  const std::chrono::duration<double> phase(START_PHASE / settings.hertz);
  _now = refreshAt(0) + std::chrono::round<Clock::duration>(phase);
}

void SimulatedScreen::sleepUntil(Clock::time_point moment) {
  if (moment <= _now) return;
  _now = moment + wakingLate();
  ++_wakeUps;
}

void SimulatedScreen::draw() {
  _now += isSlow(_settings.slowDraws)
              ? _settings.slowDrawCost
              : within(_settings.drawCost, _settings.drawCost + _settings.drawSpread);
}

void SimulatedScreen::present() {
  if (_settings.swap != Swap::Waits) {
    _now += _settings.copyCost + (isSlow(_settings.slowSwaps) ? _settings.slowSwapCost : 0ns);
    _pictures.push_back({_now, firstRefreshAfter(_now)});
    return;
  }
  int64_t refresh = firstRefreshAfter(_now);
  // With a deadline of 4 ms, a picture made 3 ms before a refresh misses it and takes the first
  // one more than 4 ms away.
  if (isSlow(_settings.earlyDeadline.share) &&
      refreshAt(refresh) - _now < _settings.earlyDeadline.before) {
    refresh = firstRefreshAfter(_now + _settings.earlyDeadline.before);
  }
  _pictures.push_back({refreshAt(refresh), refresh});
  _now = refreshAt(refresh) + returningLate();
  ++_wakeUps;
}

void SimulatedScreen::changeRate(double hertz) {
  // The anchor is worked out at the old rate, so it must move before the new rate is set. The
  // numbering runs on.
  _rateSinceRefresh = firstRefreshAfter(_now);
  _rateSince = refreshAt(_rateSinceRefresh);
  _settings.hertz = hertz;
}

void SimulatedScreen::changeLateReturn(Clock::duration least, Clock::duration most) {
  _settings.lateReturn = {least, most};
}

std::optional<Screen::Clock::duration> SimulatedScreen::refreshPeriod() const {
  if (!_settings.reportsRate) return std::nullopt;
  const double hertz = _settings.reportedHertz > 0 ? _settings.reportedHertz : _settings.hertz;
  // Cut to whole nanoseconds, as a window's whole rate divides a second.
  return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / hertz));
}

int64_t SimulatedScreen::refreshesBefore(Clock::time_point moment) const {
  const int64_t refreshes = firstRefreshAfter(moment);
  if (_settings.dropsEvery == 0) return refreshes;
  // With one in 4 dropped, the 10 refreshes from 0 to 9 lose 3 and 7: 10 - 10 / 4 = 8.
  return refreshes - refreshes / _settings.dropsEvery;
}

Screen::Clock::time_point SimulatedScreen::refreshAt(int64_t refresh) const {
  const std::chrono::duration<double> since(static_cast<double>(refresh - _rateSinceRefresh) /
                                            _settings.hertz);
  return _rateSince + std::chrono::round<Clock::duration>(since);
}

int64_t SimulatedScreen::firstRefreshAfter(Clock::time_point moment) const {
  const std::chrono::duration<double> since = moment - _rateSince;
  // The floor gives a refresh near the moment, and the loop steps on to one strictly after it that
  // is not dropped. At 60 Hz with none dropped, 40 ms past the anchor gives 2, then 3 at 50 ms.
  auto refresh =
      _rateSinceRefresh + static_cast<int64_t>(std::floor(since.count() * _settings.hertz));
  while (refreshAt(refresh) <= moment || isDropped(refresh)) ++refresh;
  return refresh;
}

bool SimulatedScreen::isDropped(int64_t refresh) const {
  return _settings.dropsEvery > 0 && refresh % _settings.dropsEvery == _settings.dropsEvery - 1;
}

bool SimulatedScreen::isSlow(double share) {
  // A share of 0 draws no number, so a setting left unused does not disturb the random sequence.
  return share > 0 && std::uniform_real_distribution<double>(0, 1)(_random) < share;
}

Screen::Clock::duration SimulatedScreen::wakingLate() {
  return within({}, _settings.lateness);
}

Screen::Clock::duration SimulatedScreen::returningLate() {
  const Clock::duration held = isSlow(_settings.heldReturns) ? _settings.heldReturnCost : 0ns;
  // Without a range of its own, a return is as late as a wake-up from sleep.
  if (_settings.lateReturn.most == Clock::duration{}) return wakingLate() + held;
  return within(_settings.lateReturn.least, _settings.lateReturn.most) + held;
}

Screen::Clock::duration SimulatedScreen::within(Clock::duration least, Clock::duration most) {
  if (most <= least) return least;
  std::uniform_int_distribution<Clock::rep> late(least.count(), most.count());
  return Clock::duration(late(_random));
}

}  // namespace host
