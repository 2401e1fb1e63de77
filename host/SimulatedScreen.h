#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "host/Screen.h"

namespace host {

// A screen of a chosen rate for the frame loop to run on, with a clock of its own that moves only
// as the loop sleeps, draws and presents. It wakes up a little late, as a real thread does.
class SimulatedScreen final : public Screen {
 public:
  enum class Swap {
    Waits,
    Ignored,  // asked to wait, but returns at once, as some drivers do
    Free,     // not asked to wait
  };

  struct Settings {
    double hertz = 60;
    Swap swap = Swap::Waits;
    bool reportsRate = true;
    double reportedHertz = 0;  // where the display reports another rate than its own
    int dropsEvery = 0;        // one refresh in so many never comes; none when 0
    Clock::duration drawCost = std::chrono::milliseconds(2);
    Clock::duration drawSpread{};  // a draw takes up to this much longer, at random
    Clock::duration copyCost{};    // of a swap that does not wait, until the picture shows
    Clock::duration lateness = std::chrono::microseconds(500);  // the most, of a sleep or a swap
    // Where a waiting swap returns later than its refresh, by a random time from the least to the
    // most, as under a loaded display server: it never returns sooner.
    struct {
      Clock::duration least{};
      Clock::duration most{};
    } lateReturn;
    // A share of the pictures that take longer, at random: to draw, and to copy where the swap
    // does not wait.
    double slowDraws = 0;
    Clock::duration slowDrawCost{};
    double slowSwaps = 0;
    Clock::duration slowSwapCost{};  // on top of the copy
    // A share of the waiting swaps that return later still, though their pictures showed.
    double heldReturns = 0;
    Clock::duration heldReturnCost{};
    // A share of the presents for which a compositor needs the picture so long before its refresh:
    // one made later shows at the next.
    struct {
      double share = 0;
      Clock::duration before{};
    } earlyDeadline;
    // Of the random times and shares, so that a case can be run again with other chances.
    unsigned seed = std::minstd_rand::default_seed;
  };

  // A presented picture: when it shows, and on which refresh it is first seen.
  struct Picture {
    Clock::time_point shown;
    int64_t refresh;
  };

  explicit SimulatedScreen(const Settings& settings);

  Clock::time_point now() const override { return _now; }
  void sleepUntil(Clock::time_point moment) override;
  void present() override;
  std::optional<Clock::duration> refreshPeriod() const override;
  bool swapWaits() const override { return _settings.swap != Swap::Free; }

  // Takes as long as drawing a picture.
  void draw();

  // Moves the clock on, as a stall would.
  void stall(Clock::duration length) { _now += length; }

  // From the next refresh on, as when the window moves to another display.
  void changeRate(double hertz);

  // From now on, as when a compositor starts or stops.
  void changeLateReturn(Clock::duration least, Clock::duration most);

  // From now on, as when the scene changes.
  void changeSlowDraws(double share) { _settings.slowDraws = share; }

  const std::vector<Picture>& pictures() const { return _pictures; }

  // Times that the loop's thread was put to sleep.
  int wakeUps() const { return _wakeUps; }

  // Those that came before `moment`.
  int64_t refreshesBefore(Clock::time_point moment) const;

 private:
  Clock::time_point refreshAt(int64_t refresh) const;
  int64_t firstRefreshAfter(Clock::time_point moment) const;
  bool isDropped(int64_t refresh) const;
  Clock::duration wakingLate();
  Clock::duration returningLate();
  Clock::duration within(Clock::duration least, Clock::duration most);
  bool isSlow(double share);

  Settings _settings;
  Clock::time_point
      _rateSince;  // the moment of refresh `_rateSinceRefresh`, from which the rate holds
  int64_t _rateSinceRefresh = 0;
  Clock::time_point _now;
  std::vector<Picture> _pictures;
  int _wakeUps = 0;
  std::minstd_rand _random;
};

}  // namespace host
