#include "host/FrameLoop.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <numeric>
#include <vector>

#include "host/SimulatedScreen.h"

namespace {

using host::FrameLoop;
using host::SimulatedScreen;
using namespace std::chrono_literals;
using Clock = host::Screen::Clock;
using Swap = SimulatedScreen::Swap;

constexpr Clock::duration STEP = Clock::duration(1s) / 60;
constexpr Clock::duration PLAYED = 20s;
// While the loop learns what the screen does: its first 16 pictures tell whether the swap waits,
// and where they need room before their refresh to tell it, they come at every second refresh.
constexpr size_t SETTLING_PICTURES = 16;
constexpr Clock::duration BACKGROUND_WAIT = 250ms;
constexpr int MOST_STEPS = host::FramePacer::MOST_STEPS_PER_PICTURE;

// Counts its steps, and tells which moment each picture was drawn for.
class CountingGame final : public host::Game {
 public:
  explicit CountingGame(SimulatedScreen& screen) : _screen(screen), _start(screen.now()) {}

  bool isOver() const override { return _screen.now() - _start >= played; }
  bool isInBackground() const override { return _screen.now() - _start >= awayAfter; }
  void waitInBackground() override {
    ++waits;
    _screen.stall(BACKGROUND_WAIT);
  }
  void step() override {
    if (++_steps == stallsAtStep) _screen.stall(1s);
    if (_steps == movesAtStep) _screen.changeRate(movesToHertz);
    if (_steps == returnsOnTimeAtStep) _screen.changeLateReturn({}, {});
    if (eachStep) eachStep(_screen, _steps);
  }
  void draw(float stepFraction) override {
    if (_steps >= burstAtStep && burstLeft > 0) {
      --burstLeft;
      _screen.stall(burstPicture);
      burstEnded = _screen.now();
    }
    const std::chrono::duration<double> drawn = (_steps - 1 + stepFraction) * STEP;
    drawnFor.push_back(_start + std::chrono::round<Clock::duration>(drawn));
    begunAt.push_back(_screen.now());
    stepsBeforeDrawing.push_back(_steps);
    waitsBeforeDrawing.push_back(waits);
    _screen.draw();
  }

  Clock::time_point start() const { return _start; }

  std::vector<Clock::time_point> drawnFor;
  std::vector<Clock::time_point> begunAt;
  std::vector<int> stepsBeforeDrawing;
  std::vector<int> waitsBeforeDrawing;
  Clock::duration awayAfter = Clock::duration::max();
  int stallsAtStep = -1;
  int movesAtStep = -1;
  double movesToHertz = 0;
  int returnsOnTimeAtStep = -1;
  Clock::duration played = PLAYED;
  std::function<void(SimulatedScreen&, int step)> eachStep;
  int burstAtStep = std::numeric_limits<int>::max();
  int burstLeft = 0;                     // pictures that each take `burstPicture`
  Clock::duration burstPicture = 150ms;  // as a scene loads on a slower machine
  Clock::time_point burstEnded;
  int waits = 0;

 private:
  SimulatedScreen& _screen;
  Clock::time_point _start;
  int _steps = 0;
};

struct Case {
  const char* name;
  SimulatedScreen::Settings screen;
  double picturesPerSecond;
  int refreshesPerPicture;  // 0 where the pictures keep a pace of their own
  double errorQuantile = 0.99;
  double evenShare = 1;  // of the intervals between pictures that are `refreshesPerPicture`
  double mostErrorMillis = 1;
  // Lost to the first picture, whose cost is not known yet where it is drawn: it shows refreshes
  // late, and the next one cannot make up more steps than a stall would.
  int stepsBehind = 0;
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
  return out << c.name;
}

class FrameLoopTest : public testing::TestWithParam<Case> {};

double millis(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// The value that so large a share of the values lie at or under.
double quantile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

Clock::duration periodOf(double hertz) {
  return std::chrono::round<Clock::duration>(std::chrono::duration<double>(1 / hertz));
}

TEST_P(FrameLoopTest, ShowsEachPictureWhereTheGameStandsAsItShows) {
  const Case& c = GetParam();
  SimulatedScreen screen(c.screen);
  CountingGame game(screen);
  FrameLoop(screen, STEP).run(game);

  const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
  ASSERT_EQ(pictures.size(), game.drawnFor.size());
  std::vector<double> errors;
  int intervals = 0;
  int evenIntervals = 0;
  for (size_t i = SETTLING_PICTURES; i < pictures.size(); ++i) {
    const Clock::time_point standsFor = game.drawnFor[i] + c.stepsBehind * STEP;
    errors.push_back(std::abs(millis(standsFor - pictures[i].shown)));
    if (c.screen.dropsEvery == 0 || pictures[i].refresh % c.screen.dropsEvery != 0) {
      ++intervals;
      evenIntervals += pictures[i].refresh - pictures[i - 1].refresh == c.refreshesPerPicture;
    }
  }
  if (c.refreshesPerPicture > 0) {
    EXPECT_GE(evenIntervals, c.evenShare * intervals);
  }
  EXPECT_LE(quantile(errors, c.errorQuantile), c.mostErrorMillis);
  const double seconds = millis(pictures.back().shown - pictures[SETTLING_PICTURES].shown) / 1000;
  EXPECT_NEAR((pictures.size() - SETTLING_PICTURES - 1) / seconds, c.picturesPerSecond,
              c.picturesPerSecond / 100);
  EXPECT_LE(screen.wakeUps(), 2 * pictures.size() + 1);  // a sleep before the work, and the swap's
  const int played = game.stepsBeforeDrawing.back();
  EXPECT_NEAR(played + c.stepsBehind, millis(pictures.back().shown - game.start()) / millis(STEP),
              1.0);
}

const Case CASES[]{
    {.name = "24 Hz", .screen = {.hertz = 24}, .picturesPerSecond = 24, .refreshesPerPicture = 1},
    {.name = "60 Hz", .screen = {.hertz = 60}, .picturesPerSecond = 60, .refreshesPerPicture = 1},
    {.name = "59.94 Hz",
     .screen = {.hertz = 59.94},
     .picturesPerSecond = 59.94,
     .refreshesPerPicture = 1},
    {.name = "75 Hz", .screen = {.hertz = 75}, .picturesPerSecond = 75, .refreshesPerPicture = 1},
    {.name = "90 Hz", .screen = {.hertz = 90}, .picturesPerSecond = 90, .refreshesPerPicture = 1},
    {.name = "120 Hz",
     .screen = {.hertz = 120},
     .picturesPerSecond = 120,
     .refreshesPerPicture = 1},
    {.name = "144 Hz",
     .screen = {.hertz = 144},
     .picturesPerSecond = 144,
     .refreshesPerPicture = 1},
    {.name = "165 Hz",
     .screen = {.hertz = 165},
     .picturesPerSecond = 165,
     .refreshesPerPicture = 1},
    {.name = "240 Hz",
     .screen = {.hertz = 240},
     .picturesPerSecond = 240,
     .refreshesPerPicture = 1},
    {.name = "60 Hz that drops one refresh in fifty",
     .screen = {.hertz = 60, .dropsEvery = 50},
     .picturesPerSecond = 60 * 49.0 / 50,
     .refreshesPerPicture = 1,
     .errorQuantile = 0.97},
    {.name = "144 Hz, drawn slower than a refresh",
     .screen = {.hertz = 144, .drawCost = 8ms},
     .picturesPerSecond = 72,
     .refreshesPerPicture = 2},
    {.name = "144 Hz, drawn in about a refresh",
     .screen = {.hertz = 144, .drawCost = 5ms, .slowDraws = 0.1, .slowDrawCost = 8ms},
     .picturesPerSecond = 72,
     .refreshesPerPicture = 2,
     .evenShare = 0.98},  // every refresh until the first slow picture
    // A picture too long for the share misses its refresh, and those after it keep to the share.
    {.name = "60 Hz, one picture in a hundred twice as long",
     .screen = {.hertz = 60, .drawCost = 10ms, .slowDraws = 0.01, .slowDrawCost = 20ms},
     .picturesPerSecond = 60 * 0.99,
     .refreshesPerPicture = 1,
     .errorQuantile = 0.98,
     .evenShare = 0.97},
    {.name = "60 Hz, drawn in 1.3 refreshes, one return in a hundred held up a refresh",
     .screen = {.hertz = 60, .drawCost = 22ms, .heldReturns = 0.01, .heldReturnCost = periodOf(60)},
     .picturesPerSecond = 30 * 0.99,
     .refreshesPerPicture = 2,
     .errorQuantile = 0.98,
     .evenShare = 0.97},
    // Each return is 1 to 10 ms late, so that a picture takes 8 to 20 ms from its refresh to its
    // present: two refreshes where the return leaves room for it, three where it does not, so
    // three each. Every picture shows where the game stands, though the earliest return is still a
    // millisecond late, which nothing tells the loop.
    {.name = "143.91 Hz reported as 144, a swap that returns late, drawn in about a refresh",
     .screen = {.hertz = 143.91,
                .reportedHertz = 144,
                .drawCost = 7ms,
                .drawSpread = 3ms,
                .lateReturn = {1ms, 10ms}},
     .picturesPerSecond = 143.91 / 3,
     .refreshesPerPicture = 3,
     .evenShare = 0.99,
     .mostErrorMillis = 2},
    {.name = "144 Hz, drawn in 2.2 to 2.6 refreshes",
     .screen = {.hertz = 144, .drawCost = 15ms, .drawSpread = 3ms},
     .picturesPerSecond = 48,
     .refreshesPerPicture = 3},
    {.name = "60 Hz, drawn in 2.2 to 2.4 refreshes",
     .screen = {.hertz = 60, .drawCost = 37ms, .drawSpread = 3ms},
     .picturesPerSecond = 20,
     .refreshesPerPicture = 3,
     .stepsBehind = 1},
    {.name = "144 Hz, no vsync, drawn in 2.2 to 2.6 refreshes",
     .screen = {.hertz = 144, .swap = Swap::Free, .drawCost = 15ms, .drawSpread = 3ms},
     .picturesPerSecond = 48,
     .refreshesPerPicture = 3},
    {.name = "60 Hz, no vsync, drawn in 2.2 to 2.4 refreshes",
     .screen = {.hertz = 60, .swap = Swap::Free, .drawCost = 37ms, .drawSpread = 3ms},
     .picturesPerSecond = 20,
     .refreshesPerPicture = 3,
     .stepsBehind = 1},
    {.name = "144 Hz, no vsync",
     .screen = {.hertz = 144, .swap = Swap::Free},
     .picturesPerSecond = 144,
     .refreshesPerPicture = 1},
    // The longest pictures are a little late, and show as they are ready: the others need not wait.
    {.name = "60 Hz, no vsync, drawn in half a refresh to nearly one",
     .screen = {.hertz = 60, .swap = Swap::Free, .drawCost = 8ms, .drawSpread = 7ms},
     .picturesPerSecond = 60,
     .refreshesPerPicture = 1},
    {.name = "144 Hz, vsync ignored",
     .screen = {.hertz = 144, .swap = Swap::Ignored},
     .picturesPerSecond = 144,
     .refreshesPerPicture = 1},
    // Drawn so late that a present made as the drawing ends could not tell the swaps apart.
    {.name = "60 Hz, vsync ignored, drawn in three quarters of a refresh",
     .screen = {.hertz = 60, .swap = Swap::Ignored, .drawCost = 12500us, .drawSpread = 1700us},
     .picturesPerSecond = 60,
     .refreshesPerPicture = 1},
    {.name = "144 Hz, vsync ignored, drawn in three quarters of a refresh",
     .screen = {.hertz = 144, .swap = Swap::Ignored, .drawCost = 4860us, .drawSpread = 700us},
     .picturesPerSecond = 144,
     .refreshesPerPicture = 1},
    {.name = "144 Hz, vsync ignored by a swap that copies for 3 ms, drawn in 0.6 of a refresh",
     .screen = {.hertz = 144, .swap = Swap::Ignored, .drawCost = 4170us, .copyCost = 3ms},
     .picturesPerSecond = 72,
     .refreshesPerPicture = 2,
     .evenShare = 0.99},
    {.name = "60 Hz, vsync ignored by a swap that copies for 5 ms",
     .screen = {.hertz = 60, .swap = Swap::Ignored, .copyCost = 5ms},
     .picturesPerSecond = 60,
     .refreshesPerPicture = 1},
    {.name = "60 Hz, no vsync, one swap in twenty 12 ms late",
     .screen = {.hertz = 60,
                .swap = Swap::Free,
                .copyCost = 1ms,
                .slowSwaps = 0.05,
                .slowSwapCost = 12ms},
     .picturesPerSecond = 60,
     .refreshesPerPicture = 1,
     .errorQuantile = 0.93,  // but the late ones
     .evenShare = 0.88},     // and the intervals on either side of them
    {.name = "60 Hz, no vsync, drawn slower than a refresh",
     .screen = {.hertz = 60, .swap = Swap::Free, .drawCost = 20ms},
     .picturesPerSecond = 30,
     .refreshesPerPicture = 2},
    {.name = "no vsync, no rate reported",
     .screen = {.hertz = 144, .swap = Swap::Free, .reportsRate = false},
     .picturesPerSecond = 60,
     .refreshesPerPicture = 0},
    {.name = "no vsync, 1 Hz reported",
     .screen = {.hertz = 144, .swap = Swap::Free, .reportedHertz = 1},
     .picturesPerSecond = 60,
     .refreshesPerPicture = 0},
    {.name = "no vsync, 100 kHz reported",
     .screen = {.hertz = 144, .swap = Swap::Free, .reportedHertz = 100'000},
     .picturesPerSecond = 60,
     .refreshesPerPicture = 0},
};

INSTANTIATE_TEST_SUITE_P(Screens, FrameLoopTest, testing::ValuesIn(CASES), [](const auto& info) {
  std::string name = info.param.name;
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(c); }, '_');
  return name;
});

// How far from the usual each picture shown after `settling` was drawn from its showing, in ms.
std::vector<double> offTheUsualLead(const SimulatedScreen& screen, const CountingGame& game,
                                    Clock::duration settling) {
  const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
  std::vector<double> leads;
  for (size_t i = 0; i < pictures.size(); ++i) {
    if (pictures[i].shown - game.start() >= settling) {
      leads.push_back(millis(game.drawnFor[i] - pictures[i].shown));
    }
  }
  const double usual = quantile(leads, 0.5);
  std::vector<double> offUsual;
  for (const double lead : leads) offUsual.push_back(std::abs(lead - usual));
  return offUsual;
}

// The same, but for the farthest hundredth.
double mostOffTheUsualLead(const SimulatedScreen& screen, const CountingGame& game,
                           Clock::duration settling) {
  return quantile(offTheUsualLead(screen, game, settling), 0.99);
}

// Where the swap returns late, nothing tells how late its earliest returns are, so the pictures may
// all show a little after the moment that they were drawn for; but by as much from one to the next.
TEST(FrameLoopLateSwapTest, EachPictureIsDrawnAsFarFromItsShowingAsTheOthers) {
  constexpr Clock::duration SETTLING = 3s;  // while the grid fits its period to the returns
  for (const double hertz : {59.94, 143.91}) {
    SCOPED_TRACE(hertz);
    SimulatedScreen screen({.hertz = hertz,
                            .reportedHertz = std::round(hertz),
                            .drawCost = 7ms,
                            .drawSpread = 3ms,
                            .lateReturn = {1ms, 10ms}});
    CountingGame game(screen);
    FrameLoop(screen, STEP).run(game);
    EXPECT_LE(mostOffTheUsualLead(screen, game, SETTLING), 1.0);
  }
}

// Where every return comes 2 to 3 ms after its refresh, the grid lies 2 ms late, and the room that
// a present leaves for that is what makes the pictures show at their refreshes; but then the
// returns come on the grid, as if on time. Without the room, the pictures would miss and show a
// refresh after the moment that they were drawn for, until the returns told it again. Where they
// come 1 to 3 ms late, their lateness after the grid lies about the margin, and the few misses
// without the room are enough to tell it again, soon.
TEST(FrameLoopLateSwapTest, ReturnsOnTimeForTheGridsAllowanceKeepIt) {
  constexpr Clock::duration SETTLING = 3s;
  struct Late {
    Clock::duration draw, least, most;
  };
  for (const Late late : {Late{5000us, 2ms, 3ms}, Late{5500us, 2ms, 3ms}, Late{6000us, 2ms, 3ms},
                          Late{5000us, 1ms, 3ms}, Late{5000us, 2ms, 4ms}, Late{5000us, 1500us, 3ms},
                          Late{5500us, 1500us, 3ms}}) {
    SCOPED_TRACE(testing::Message()
                 << millis(late.draw) << " ms draws, returns " << millis(late.least) << " to "
                 << millis(late.most) << " ms late");
    SimulatedScreen screen(
        {.hertz = 144, .drawCost = late.draw, .lateReturn = {late.least, late.most}});
    CountingGame game(screen);
    game.played = 60s;
    FrameLoop(screen, STEP).run(game);
    EXPECT_LE(mostOffTheUsualLead(screen, game, SETTLING), 1.0);
  }
}

// A return held up by a whole refresh looks like a picture that missed it; but each picture is
// still drawn for its showing.
TEST(FrameLoopLateSwapTest, ReturnsHeldUpByARefreshLeaveEachPictureDrawnForItsShowing) {
  for (const auto& [hertz, held] : {std::pair{60.0, 0.2}, std::pair{144.0, 0.3}}) {
    SCOPED_TRACE(hertz);
    SimulatedScreen screen(
        {.hertz = hertz, .heldReturns = held, .heldReturnCost = periodOf(hertz)});
    CountingGame game(screen);
    FrameLoop(screen, STEP).run(game);
    const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
    std::vector<double> errors;
    for (size_t i = SETTLING_PICTURES; i < pictures.size(); ++i) {
      errors.push_back(std::abs(millis(game.drawnFor[i] - pictures[i].shown)));
    }
    EXPECT_LE(quantile(errors, 0.99), 1.0);
  }
}

// Where every return comes some milliseconds after its refresh, as through a compositor, the grid
// lies as late, and pictures begun as late as it allows would miss their refreshes.
TEST(FrameLoopLateSwapTest, WhereEveryReturnComesMillisecondsLateEachRefreshStillGetsItsPicture) {
  constexpr Clock::duration SETTLING = 1s;
  constexpr int MISSES_OF_TRIALS = 6;  // of the late start, tried again now and then
  constexpr double HELD_COST = 1.5;    // intervals missed for a return held up, now and then two
  struct Late {
    double hertz;
    Clock::duration least, most;
    double held = 0;  // of the returns, by a refresh more
  };
  for (const Late late :
       {Late{60, 3ms, 4ms}, Late{60, 5ms, 6ms}, Late{60, 8ms, 9ms}, Late{144, 2ms, 3ms},
        Late{144, 3ms, 4ms}, Late{60, 3ms, 4ms, 0.05}, Late{144, 3ms, 4ms, 0.05}}) {
    SCOPED_TRACE(testing::Message()
                 << late.hertz << " Hz, " << millis(late.least) << " ms late, held " << late.held);
    SimulatedScreen screen({.hertz = late.hertz,
                            .lateReturn = {late.least, late.most},
                            .heldReturns = late.held,
                            .heldReturnCost = periodOf(late.hertz)});
    CountingGame game(screen);
    FrameLoop(screen, STEP).run(game);
    const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
    int intervals = 0;
    int everyRefresh = 0;
    std::vector<double> leads;
    for (size_t i = 1; i < pictures.size(); ++i) {
      if (pictures[i].shown - game.start() < SETTLING) continue;
      ++intervals;
      everyRefresh += pictures[i].refresh - pictures[i - 1].refresh == 1;
      leads.push_back(millis(game.drawnFor[i] - pictures[i].shown));
    }
    EXPECT_LE(intervals - everyRefresh, MISSES_OF_TRIALS + HELD_COST * late.held * intervals);
    EXPECT_LE(quantile(leads, 0.99) - quantile(leads, 0.5), 1.0);
  }
}

// Between the pictures shown from a moment on.
struct Intervals {
  int all = 0;
  int ofOneRefresh = 0;
  int ofTheShare = 0;  // that was asked for
};

Intervals intervalsFrom(const std::vector<SimulatedScreen::Picture>& pictures,
                        Clock::time_point from, int share = 1) {
  Intervals intervals;
  for (size_t i = 1; i < pictures.size(); ++i) {
    if (pictures[i].shown < from) continue;
    const int64_t refreshes = pictures[i].refresh - pictures[i - 1].refresh;
    ++intervals.all;
    intervals.ofOneRefresh += refreshes == 1;
    intervals.ofTheShare += refreshes == share;
  }
  return intervals;
}

// Of a game played so long on such a screen, from `settling` on.
Intervals intervalsOfAPlay(const SimulatedScreen::Settings& settings, Clock::duration played,
                           Clock::duration settling, int share) {
  SimulatedScreen screen(settings);
  CountingGame game(screen);
  game.played = played;
  FrameLoop(screen, STEP).run(game);
  return intervalsFrom(screen.pictures(), game.start() + settling, share);
}

// A compositor that skips its work for one picture gives back one return on time among the late
// ones: the grid may move to it, but the returns after it are not misses.
TEST(FrameLoopLateSwapTest, OneReturnOnTimeAmongLateOnesLeavesEachRefreshItsPicture) {
  constexpr Clock::duration SETTLING = 1s;
  constexpr int SKIPS_EVERY = 120;  // steps: every 2 s
  SimulatedScreen screen({.hertz = 144, .lateReturn = {3ms, 4ms}});
  CountingGame game(screen);
  game.eachStep = [](SimulatedScreen& lateScreen, int step) {
    if (step % SKIPS_EVERY == 0) lateScreen.changeLateReturn({}, {});
    if (step % SKIPS_EVERY == 1) lateScreen.changeLateReturn(3ms, 4ms);
  };
  FrameLoop(screen, STEP).run(game);
  const Intervals intervals = intervalsFrom(screen.pictures(), game.start() + SETTLING);
  EXPECT_GE(intervals.ofOneRefresh,
            0.85 * intervals.all);  // the trials of the late start cost some
}

// Once the returns come on time for good, the allowance kept for them goes within its longest
// spell, whether the compositor stops at once or its delay fades away, and every refresh has its
// picture again. The spells have grown their longest after a minute or two.
TEST(FrameLoopLateSwapTest, AnAllowanceKeptForLateReturnsGoesOnceTheyComeOnTime) {
  constexpr double FADE_PER_STEP = 0.5 / 60;  // ms: half a millisecond a second
  constexpr Clock::duration JUDGED = 10s;
  struct Ending {
    const char* name;
    bool fades;
    Clock::duration recovery;  // the share's fall; after a fade, the longest spell before it
  };
  for (const Ending ending :
       {Ending{"a compositor that stops", false, 8s}, Ending{"a delay that fades", true, 30s}}) {
    for (const int onTimeFromStep : {6000, 7800, 9600}) {  // after 100, 130 and 160 s
      SCOPED_TRACE(testing::Message() << ending.name << " after " << onTimeFromStep << " steps");
      SimulatedScreen screen({.hertz = 144, .drawCost = 5ms, .lateReturn = {2ms, 3ms}});
      CountingGame game(screen);
      const Clock::duration onTimeFrom = onTimeFromStep * STEP;
      game.played = onTimeFrom + ending.recovery + JUDGED;
      game.eachStep = [&](SimulatedScreen& lateScreen, int step) {
        if (step < onTimeFromStep) return;
        const double faded = ending.fades ? (step - onTimeFromStep) * FADE_PER_STEP : 3;
        const auto late = [&](double from) {
          return std::chrono::round<Clock::duration>(
              std::chrono::duration<double, std::milli>(std::max(0.0, from - faded)));
        };
        lateScreen.changeLateReturn(late(2), late(3));
      };
      FrameLoop(screen, STEP).run(game);
      const Intervals intervals =
          intervalsFrom(screen.pictures(), game.start() + onTimeFrom + ending.recovery);
      EXPECT_GE(intervals.ofOneRefresh, 0.95 * intervals.all);
    }
  }
}

// Where the returns come late by a spread of milliseconds, the grid lies along the earliest of
// them, and little later than the refreshes: the pictures that the spread begins late still make
// them, for they need much less than a quarter of a refresh of allowance. So each keeps its share.
TEST(FrameLoopLateSwapTest, ReturnsLateByASpreadLeaveEachPictureItsShare) {
  constexpr Clock::duration SETTLING = 10s;
  struct Spread {
    Clock::duration least, most;
    Clock::duration draw;
    int share;
  };
  for (const Spread spread :
       {Spread{1ms, 10ms, 5ms, 1}, Spread{0ms, 5ms, 8ms, 1}, Spread{1ms, 10ms, 22ms, 2}}) {
    SCOPED_TRACE(testing::Message()
                 << "60 Hz, " << millis(spread.least) << " to " << millis(spread.most)
                 << " ms late, " << millis(spread.draw) << " ms draws");
    const Intervals intervals = intervalsOfAPlay(
        {.hertz = 60, .drawCost = spread.draw, .lateReturn = {spread.least, spread.most}}, 40s,
        SETTLING, spread.share);
    EXPECT_GE(intervals.ofTheShare, 0.97 * intervals.all);
  }
}

// Where returns come late by a spread of milliseconds at a high rate, a picture begun after a late
// one has too little room left for the allowance that it is tried with, and is put a refresh later:
// at a share of one, one in six or more would be. The share counts that allowance, so it grows, and
// every second refresh gets a picture, evenly.
TEST(FrameLoopLateSwapTest, PicturesThatTheAllowanceWouldPutLaterGrowTheShare) {
  constexpr Clock::duration SETTLING = 10s;
  constexpr int SHARE = 2;
  constexpr double LEAST_OF_THE_SHARE = 0.95;  // a share of one has a sixth of its intervals longer
  struct Late {
    double hertz;
    Clock::duration least, most;
    int drawTenths;  // of a refresh
  };
  for (const Late late : {Late{144, 1ms, 4ms, 5}, Late{240, 1ms, 4ms, 3}, Late{240, 1ms, 4ms, 2}}) {
    SCOPED_TRACE(testing::Message()
                 << late.hertz << " Hz, " << millis(late.least) << " to " << millis(late.most)
                 << " ms late, draws of " << late.drawTenths << " tenths of a refresh");
    for (const unsigned seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed);
      const Intervals intervals =
          intervalsOfAPlay({.hertz = late.hertz,
                            .drawCost = periodOf(late.hertz) * late.drawTenths / 10,
                            .lateReturn = {late.least, late.most},
                            .seed = seed},
                           40s, SETTLING, SHARE);
      EXPECT_GE(intervals.ofTheShare, LEAST_OF_THE_SHARE * intervals.all);
    }
  }
}

// A compositor that now and then needs a picture some ms before its refresh makes those presented
// later miss; the allowance, learnt from the presents that showed, still leaves room for most.
TEST(FrameLoopLateSwapTest, ACompositorThatNeedsPicturesSoonerNowAndThenSeldomMissesThem) {
  constexpr Clock::duration SETTLING = 10s;
  const Clock::duration refresh = periodOf(60);
  SimulatedScreen screen({.hertz = 60,
                          .drawCost = refresh * 3 / 10,
                          .lateReturn = {0ms, 5ms},
                          .earlyDeadline = {.share = 0.05, .before = 3500us}});
  CountingGame game(screen);
  game.played = 120s;
  FrameLoop(screen, STEP).run(game);
  const std::vector<double> offUsual = offTheUsualLead(screen, game, SETTLING);
  const auto isARefreshOff = [&](double off) { return off > millis(refresh) / 2; };
  EXPECT_LE(std::ranges::count_if(offUsual, isARefreshOff),
            0.01 * static_cast<double>(offUsual.size()));
}

// Returns held up at random, for minutes, now and then look like a late start that misses: the
// start at once is tried, misses as often, and is tried again less and less often. So pictures are
// begun nearly as late as where no return is held up.
TEST(FrameLoopLateSwapTest, ReturnsHeldUpForMinutesAreSeldomTakenForMisses) {
  constexpr Clock::duration JUDGED_FROM = 10s;
  const auto meanAhead = [&](double heldReturns) {
    SimulatedScreen screen(
        {.hertz = 60, .heldReturns = heldReturns, .heldReturnCost = periodOf(60)});
    CountingGame game(screen);
    game.played = 120s;
    FrameLoop(screen, STEP).run(game);
    const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
    double ahead = 0;
    int judged = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
      if (pictures[i].shown - game.start() < JUDGED_FROM) continue;
      ahead += millis(pictures[i].shown - game.begunAt[i]);
      ++judged;
    }
    return ahead / judged;
  };
  EXPECT_LE(meanAhead(0.3), meanAhead(0) + 0.02 * millis(periodOf(60)));
}

// What the loop learnt of one display's returns does not hold on another: where a window moves
// from a display on which neither start makes every refresh, it starts afresh.
TEST(FrameLoopLateSwapTest, AWindowMovedToAnotherDisplayJudgesItsReturnsAfresh) {
  constexpr Clock::duration JUDGED_FROM = PLAYED - 5s;
  SimulatedScreen screen({.hertz = 144, .lateReturn = {5ms, 6ms}});
  CountingGame game(screen);
  game.movesAtStep = static_cast<int>((PLAYED / 2) / STEP);
  game.movesToHertz = 60;
  FrameLoop(screen, STEP).run(game);
  const Intervals intervals = intervalsFrom(screen.pictures(), game.start() + JUDGED_FROM);
  EXPECT_GE(intervals.ofOneRefresh, 0.99 * intervals.all);
}

// Returns held up at random, refreshes that never come, and returns that come on time again after
// a while late leave the pictures begun late, near their refreshes, where they make them so: soon
// after the returns come on time, and on the whole where some are held up.
TEST(FrameLoopLateSwapTest, PicturesAreBegunAsLateAsTheyCanMakeTheirRefreshes) {
  constexpr int ON_TIME_FROM_STEP = 300;  // after 5 s
  constexpr Clock::duration ERRORS_FROM = 5250ms;
  // Soon after the returns come on time, once the grid has seen them.
  constexpr Clock::duration BEGINNINGS_FROM = 6s;
  constexpr Clock::duration BEGINNINGS_UNTIL = 10s;
  struct Setting {
    const char* name;
    SimulatedScreen::Settings screen;
    bool holdsSecondOnTime = false;
  };
  const Setting settings[]{
      {"a fifth of the returns held up by a refresh",
       {.hertz = 60, .heldReturns = 0.2, .heldReturnCost = periodOf(60)}},
      {"three tenths of the returns held up by a refresh",
       {.hertz = 144, .heldReturns = 0.3, .heldReturnCost = periodOf(144)}},
      {"one refresh in five that never comes", {.hertz = 60, .dropsEvery = 5}},
      {"returns 5 to 6 ms late, and then on time", {.hertz = 60, .lateReturn = {5ms, 6ms}}},
      {"returns 3 to 4 ms late, and then on time", {.hertz = 144, .lateReturn = {3ms, 4ms}}},
      {"returns 3 to 4 ms late, and then on time but for the second, held up",
       {.hertz = 60, .lateReturn = {3ms, 4ms}},
       true},
  };
  for (const Setting& setting : settings) {
    SCOPED_TRACE(setting.name);
    SimulatedScreen screen(setting.screen);
    CountingGame game(screen);
    game.returnsOnTimeAtStep = ON_TIME_FROM_STEP;
    if (setting.holdsSecondOnTime) {
      game.eachStep = [](SimulatedScreen& heldScreen, int step) {
        if (step == ON_TIME_FROM_STEP + 1) heldScreen.changeLateReturn(periodOf(60), periodOf(60));
        if (step == ON_TIME_FROM_STEP + 2) heldScreen.changeLateReturn({}, {});
      };
    }
    FrameLoop(screen, STEP).run(game);
    const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
    std::vector<double> ahead;
    std::vector<double> errors;
    for (size_t i = 0; i < pictures.size(); ++i) {
      const Clock::duration shown = pictures[i].shown - game.start();
      if (shown >= BEGINNINGS_FROM && shown < BEGINNINGS_UNTIL) {
        ahead.push_back(millis(pictures[i].shown - game.begunAt[i]));
      }
      if (shown < ERRORS_FROM) continue;
      const int dropsEvery = setting.screen.dropsEvery;
      const bool isAfterADrop = dropsEvery > 0 && pictures[i].refresh % dropsEvery == 0;
      if (!isAfterADrop) errors.push_back(std::abs(millis(game.drawnFor[i] - pictures[i].shown)));
    }
    const double meanAhead = std::accumulate(ahead.begin(), ahead.end(), 0.0) / ahead.size();
    EXPECT_LE(meanAhead, millis(periodOf(setting.screen.hertz)) / 2);
    EXPECT_LE(quantile(errors, 0.99), 1.0);
  }
}

// What each picture has added to a count.
std::vector<int> eachPicture(const std::vector<int>& countsBeforeDrawing) {
  std::vector<int> added;
  std::adjacent_difference(countsBeforeDrawing.begin(), countsBeforeDrawing.end(),
                           std::back_inserter(added));
  return added;
}

TEST(FrameLoopStallTest, AStallIsClampedAndNotReplayed) {
  SimulatedScreen screen({.hertz = 60});
  CountingGame game(screen);
  game.stallsAtStep = 100;
  FrameLoop(screen, STEP).run(game);
  const std::vector<int> steps = eachPicture(game.stepsBeforeDrawing);
  const auto stalled =
      std::ranges::find(steps.begin() + SETTLING_PICTURES, steps.end(), MOST_STEPS);
  ASSERT_NE(stalled, steps.end());
  EXPECT_THAT(std::vector(steps.begin() + SETTLING_PICTURES, stalled), testing::Each(1));
  EXPECT_THAT(std::vector(stalled + 1, steps.end()), testing::Each(1));
}

// A picture far longer than the others is a stall, and tells nothing of those to come: not among
// the very first pictures either, as the first scene loads, nor where it is shorter than the steps
// that the pacer makes up.
// Within a quarter of a second, and far sooner for pictures longer than the steps that the pacer
// makes up, which are stalls even among the first pictures, where there are too few peers to tell
// them by.
TEST(FrameLoopStallTest, EveryRefreshGetsItsPictureAgainSoonAfterABurstOfSlowOnes) {
  for (const Swap swap : {Swap::Waits, Swap::Free}) {
    for (const double hertz : {60.0, 144.0}) {
      for (const int burstAtStep : {1, static_cast<int>((PLAYED / 4) / STEP)}) {
        for (const Clock::duration burstPicture : {150ms, 60ms}) {
          SCOPED_TRACE(testing::Message() << (swap == Swap::Waits ? "waits" : "free") << ", "
                                          << hertz << " Hz, from step " << burstAtStep
                                          << ", pictures of " << burstPicture / 1ms << " ms");
          SimulatedScreen screen({.hertz = hertz, .swap = swap});
          CountingGame game(screen);
          game.burstAtStep = burstAtStep;
          game.burstLeft = 3;
          game.burstPicture = burstPicture;
          FrameLoop(screen, STEP).run(game);
          const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
          const bool isStall = burstPicture > MOST_STEPS * STEP;
          const Clock::duration recovery = isStall ? 100ms : 250ms;
          const auto recovered = std::ranges::find_if(pictures, [&](const auto& picture) {
            return picture.shown >= game.burstEnded + recovery;
          });
          ASSERT_NE(recovered, pictures.end());
          for (auto picture = recovered; picture != pictures.end(); ++picture) {
            ASSERT_EQ(picture->refresh - (picture - 1)->refresh, 1) << picture - pictures.begin();
          }
        }
      }
    }
  }
}

// Where the swap does not wait, a burst of three pictures of half a refresh, four times as long as
// the rest, is a stall: the pictures after it are begun for their own drawing, not for the burst's,
// which would show each of them as much older than it is while the last 30 kept the burst.
TEST(FrameLoopStallTest, ABurstThatFitsARefreshIsAStallWhereTheSwapDoesNotWait) {
  constexpr Clock::duration JUDGED = 400ms;  // while the last 30 pictures still hold the burst
  const Clock::duration refresh = periodOf(60);
  SimulatedScreen screen({.hertz = 60, .swap = Swap::Free});
  CountingGame game(screen);
  game.burstAtStep = static_cast<int>((PLAYED / 4) / STEP);
  game.burstLeft = 3;
  game.burstPicture = refresh / 2;
  FrameLoop(screen, STEP).run(game);
  const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
  double lead = 0;
  int judged = 0;
  for (size_t i = 0; i < pictures.size(); ++i) {
    const Clock::duration after = pictures[i].shown - game.burstEnded;
    if (after <= refresh || after > JUDGED) continue;
    lead += millis(pictures[i].shown - game.begunAt[i]);
    ++judged;
  }
  ASSERT_GT(judged, 0);
  EXPECT_LE(lead / judged, millis(refresh) / 2);
}

// Where the swap does not wait, slow pictures that are 8 of the last 30 or more count in the cost
// where the share leaves time for them: each picture is begun early enough for them, where the
// median took them for stalls whenever they were fewer than half, and they came a refresh late.
// Where it leaves none, they stay out: begun as early as for them, the pictures would flip between
// the two costs as the slow ones came and went about 8 of the 30.
TEST(FrameLoopStallTest, SlowPicturesCountInTheCostOnTheClockWhereTheShareLeavesTimeForThem) {
  struct Case {
    const char* name;
    double slow;           // of the pictures, among those of 0.6 of a refresh
    double slowRefreshes;  // each
    double least;          // of the intervals, at every second refresh
  };
  const Case cases[] = {
      {"nearly half, of 1.5 refreshes: they count", 0.45, 1.5, 0.75},  // by the median, below 0.7
      {"a third, of 1.8 refreshes: left out", 0.35, 1.8, 0.8},  // 0.57 to 0.87 where they count
  };
  const Clock::duration refresh = periodOf(60);
  for (const Case& c : cases) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
      SCOPED_TRACE(testing::Message() << c.name << ", seed " << seed);
      const Intervals intervals = intervalsOfAPlay(
          {.hertz = 60,
           .swap = Swap::Free,
           .drawCost = refresh * 3 / 5,
           .slowDraws = c.slow,
           .slowDrawCost = std::chrono::round<Clock::duration>(refresh * c.slowRefreshes),
           .seed = seed},
          60s, 10s, 2);
      EXPECT_GE(intervals.ofTheShare, c.least * intervals.all);
    }
  }
}

// Where every picture takes longer than the steps that the pacer makes up, the game runs slow, but
// each picture still starts as soon as it can.
TEST(FrameLoopStallTest, PicturesThatAreAllTooLongStillComeAtAnEvenPace) {
  SimulatedScreen screen({.hertz = 60, .drawCost = 70ms});
  CountingGame game(screen);
  FrameLoop(screen, STEP).run(game);
  const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
  const double seconds = millis(pictures.back().shown - pictures[SETTLING_PICTURES].shown) / 1000;
  EXPECT_NEAR((pictures.size() - SETTLING_PICTURES - 1) / seconds, 12, 0.12);
}

// Pictures of two thirds of a refresh, with their margin, never leave the room that a share asks
// for to fall at once; yet every refresh can have one, after a heavier scene, and after the next.
TEST(FrameLoopShareTest, AShareThatGrewForAHeavierSceneFallsAgainAfterIt) {
  constexpr Clock::duration HEAVY_FROM = 5s;
  constexpr Clock::duration HEAVY_AGAIN_FROM = 14s;
  constexpr Clock::duration FALLEN_WITHIN = 6s;
  for (const Swap swap : {Swap::Waits, Swap::Free}) {
    for (const double hertz : {60.0, 144.0}) {
      SCOPED_TRACE(testing::Message()
                   << (swap == Swap::Waits ? "waits" : "free") << ", " << hertz << " Hz");
      const Clock::duration refresh = periodOf(hertz);
      const int heavyPictures = static_cast<int>(hertz);  // two seconds, at every second refresh
      SimulatedScreen screen({.hertz = hertz, .swap = swap, .drawCost = refresh * 2 / 3});
      CountingGame game(screen);
      game.played = 30s;
      game.burstAtStep = static_cast<int>(HEAVY_FROM / STEP);
      game.burstLeft = heavyPictures;
      game.burstPicture = refresh * 7 / 10;
      Clock::time_point firstEnded;
      game.eachStep = [&](SimulatedScreen&, int step) {
        if (step != HEAVY_AGAIN_FROM / STEP) return;
        firstEnded = game.burstEnded;
        game.burstLeft = heavyPictures;
      };
      FrameLoop(screen, STEP).run(game);
      const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
      const auto shownFrom = [&](Clock::time_point moment) {
        return std::ranges::find_if(pictures,
                                    [&](const auto& picture) { return picture.shown >= moment; });
      };
      const auto expectEach = [&](auto from, auto to, int64_t interval) {
        ASSERT_LT(from, to);
        for (auto picture = from + 1; picture != to; ++picture) {
          ASSERT_EQ(picture->refresh - (picture - 1)->refresh, interval)
              << picture - pictures.begin();
        }
      };
      // Steps run a little ahead of the pictures that they are for.
      const auto heavyAgain = shownFrom(game.start() + HEAVY_AGAIN_FROM - 250ms);
      expectEach(shownFrom(game.start() + HEAVY_FROM + 1s), shownFrom(firstEnded), 2);
      expectEach(shownFrom(firstEnded + FALLEN_WITHIN), heavyAgain, 1);
      expectEach(shownFrom(game.start() + HEAVY_AGAIN_FROM + 1s), shownFrom(game.burstEnded), 2);
      expectEach(shownFrom(game.burstEnded + FALLEN_WITHIN), pictures.end(), 1);
    }
  }
}

// Where the returns come late, the share's fit counts the allowance that each picture was tried
// with; a fall, with a quarter of a refresh to spare, must not ask for that allowance on top, nor
// a snug fall for the whole allowance again, or a share that grew for a heavier scene stays grown
// after it, where its pictures would fit every refresh.
TEST(FrameLoopShareTest, AShareThatGrewForAHeavierSceneFallsAfterItWhereReturnsComeLate) {
  constexpr int LIGHT_FROM_STEP = 20 * 60;
  constexpr Clock::duration FALLEN_BY = 30s;
  constexpr double LEAST_OF_ONE_REFRESH =
      0.98;  // returns 1 to 10 ms late at 60 Hz miss now and then
  struct Late {
    double hertz;
    Clock::duration least, most;
    int lightTenths;  // of a refresh, after draws of three quarters of one
  };
  for (const Late late : {Late{144, 1ms, 4ms, 3}, Late{240, 1ms, 3ms, 2}, Late{60, 1ms, 10ms, 3}}) {
    SCOPED_TRACE(testing::Message() << late.hertz << " Hz, " << millis(late.least) << " to "
                                    << millis(late.most) << " ms late");
    const Clock::duration refresh = periodOf(late.hertz);
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(testing::Message() << "seed " << seed);
      SimulatedScreen screen({.hertz = late.hertz,
                              .drawCost = refresh * late.lightTenths / 10,
                              .lateReturn = {late.least, late.most},
                              .slowDraws = 1,
                              .slowDrawCost = refresh * 3 / 4,
                              .seed = seed});
      CountingGame game(screen);
      game.played = 60s;
      game.eachStep = [](SimulatedScreen& heavyScreen, int step) {
        if (step == LIGHT_FROM_STEP) heavyScreen.changeSlowDraws(0);
      };
      FrameLoop(screen, STEP).run(game);
      const Intervals intervals = intervalsFrom(screen.pictures(), game.start() + FALLEN_BY);
      EXPECT_GE(intervals.ofOneRefresh, LEAST_OF_ONE_REFRESH * intervals.all);
    }
  }
}

// Three pictures in a row too long are a change of scene, which chance seldom brings: the share
// grows for them at once, so few pictures are shown a refresh after the moment that they were drawn
// for.
TEST(FrameLoopShareTest, AHeavierSceneGrowsTheShareAtOnce) {
  constexpr Clock::duration HEAVY_FROM = 10s;
  for (const double hertz : {60.0, 144.0}) {
    SCOPED_TRACE(testing::Message() << hertz << " Hz");
    const Clock::duration refresh = periodOf(hertz);
    SimulatedScreen screen({.hertz = hertz, .drawCost = refresh / 2});
    CountingGame game(screen);
    game.burstAtStep = static_cast<int>(HEAVY_FROM / STEP);
    game.burstLeft = static_cast<int>(hertz);  // two seconds, at every second refresh
    game.burstPicture = refresh * 7 / 10;
    FrameLoop(screen, STEP).run(game);
    const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
    int late = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
      late += pictures[i].shown >= game.start() + HEAVY_FROM - 1s &&
              pictures[i].shown - game.drawnFor[i] > refresh / 2;
    }
    EXPECT_LE(late, 4);  // eight, where the long view alone grew it
  }
}

// A scene that loads for a few seconds on a slower machine is a change of scene, not chance: every
// refresh has its picture again as soon as the last 30 fit, at every fourth refresh.
TEST(FrameLoopShareTest, EveryRefreshGetsItsPictureAgainSoonAfterALongLoad) {
  constexpr int LOADING_PICTURES = 40;
  for (const double hertz : {60.0, 144.0}) {
    SCOPED_TRACE(testing::Message() << hertz << " Hz");
    const Clock::duration refresh = periodOf(hertz);
    SimulatedScreen screen({.hertz = hertz, .drawCost = refresh / 2});
    CountingGame game(screen);
    game.burstAtStep = static_cast<int>((PLAYED / 4) / STEP);
    game.burstLeft = LOADING_PICTURES;
    game.burstPicture = 60ms;
    FrameLoop(screen, STEP).run(game);
    const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
    const auto recovered = std::ranges::find_if(
        pictures, [&](const auto& picture) { return picture.shown >= game.burstEnded + 3s; });
    ASSERT_NE(recovered, pictures.end());
    for (auto picture = recovered; picture != pictures.end(); ++picture) {
      ASSERT_EQ(picture->refresh - (picture - 1)->refresh, 1) << picture - pictures.begin();
    }
  }
}

// How long the runs of pictures `interval` refreshes apart last, of those that last `least`.
Clock::duration timeInRunsOf(const std::vector<SimulatedScreen::Picture>& pictures,
                             int64_t interval, Clock::duration least) {
  Clock::duration inRuns{};
  Clock::time_point runBegan;
  bool isInRun = false;
  for (size_t i = SETTLING_PICTURES + 1; i <= pictures.size(); ++i) {
    const bool isOfRun =
        i < pictures.size() && pictures[i].refresh - pictures[i - 1].refresh == interval;
    if (isOfRun && !isInRun) runBegan = pictures[i - 1].shown;
    const Clock::duration run = pictures[i - 1].shown - runBegan;
    if (!isOfRun && isInRun && run >= least) inRuns += run;
    isInRun = isOfRun;
  }
  return inRuns;
}

// Where a few pictures in a hundred take just over a refresh, three of them among 30 come by
// chance, and so do 30 without one: neither tells of a change of scene.
TEST(FrameLoopShareTest, PicturesSlowByChanceLeaveTheShareAsItIs) {
  struct Slow {
    double share;
    int64_t keptInterval;
    Clock::duration mostAtTheOther;  // of a minute, in runs of 0.1 s or more
  };
  for (const double hertz : {60.0, 144.0}) {
    for (const Slow slow : {Slow{.share = 0.02, .keptInterval = 1, .mostAtTheOther = 3s},
                            Slow{.share = 0.1, .keptInterval = 2, .mostAtTheOther = 500ms}}) {
      SCOPED_TRACE(testing::Message() << hertz << " Hz, " << slow.share * 100 << "% slow");
      const Clock::duration refresh = periodOf(hertz);
      SimulatedScreen screen({.hertz = hertz,
                              .drawCost = refresh / 2,
                              .slowDraws = slow.share,
                              .slowDrawCost = refresh * 23 / 20});
      CountingGame game(screen);
      game.played = 60s;
      FrameLoop(screen, STEP).run(game);
      const int64_t otherInterval = 3 - slow.keptInterval;
      EXPECT_LE(timeInRunsOf(screen.pictures(), otherInterval, 100ms), slow.mostAtTheOther);
    }
  }
}

// Draws of half a refresh, a little spread, of which `share` take just over a refresh.
SimulatedScreen::Settings withSlowPictures(double hertz, double share) {
  const Clock::duration refresh = periodOf(hertz);
  return {.hertz = hertz,
          .drawCost = refresh / 2,
          .drawSpread = refresh / 20,
          .slowDraws = share,
          .slowDrawCost = refresh * 23 / 20};
}

// How often the most common interval between pictures changes from one half second to the next:
// a hitch leaves it as it is, a change of share does not.
int cadenceChanges(const std::vector<SimulatedScreen::Picture>& pictures) {
  constexpr Clock::duration SPAN = 500ms;
  int changes = 0;
  int64_t lastCadence = 0;
  std::map<int64_t, int> intervals;
  Clock::time_point spanEnds = pictures[SETTLING_PICTURES].shown + SPAN;
  for (size_t i = SETTLING_PICTURES + 1; i < pictures.size(); ++i) {
    if (pictures[i].shown >= spanEnds && !intervals.empty()) {
      const int64_t cadence = std::ranges::max_element(intervals, {}, [](const auto& interval) {
                                return interval.second;
                              })->first;
      changes += lastCadence != 0 && cadence != lastCadence;
      lastCadence = cadence;
      intervals.clear();
      spanEnds += SPAN;
    }
    ++intervals[pictures[i].refresh - pictures[i - 1].refresh];
  }
  return changes;
}

// Of a game played so long on such a screen.
int cadenceChangesOfAPlay(const SimulatedScreen::Settings& settings, Clock::duration played) {
  SimulatedScreen screen(settings);
  CountingGame game(screen);
  game.played = played;
  FrameLoop(screen, STEP).run(game);
  return cadenceChanges(screen.pictures());
}

// Where one picture in twenty takes just over a refresh, or has its return held up for half of
// one, the pictures lie between the thresholds of the long view: the share may settle either way,
// but chance seldom carries it across, and it does not flip to and fro.
TEST(FrameLoopShareTest, OnePictureInTwentyTooLongSettlesTheShare) {
  constexpr double ONE_IN_TWENTY = 0.05;
  constexpr int MOST_CHANGES = 3;  // in two minutes
  for (const double hertz : {60.0, 144.0}) {
    for (const bool isHeld : {false, true}) {
      SCOPED_TRACE(testing::Message() << hertz << " Hz, " << (isHeld ? "held" : "slow"));
      SimulatedScreen::Settings settings = withSlowPictures(hertz, isHeld ? 0 : ONE_IN_TWENTY);
      if (isHeld) {
        settings.heldReturns = ONE_IN_TWENTY;
        settings.heldReturnCost = periodOf(hertz) / 2;
      }
      EXPECT_LE(cadenceChangesOfAPlay(settings, 120s), MOST_CHANGES);
    }
  }
}

// Once the pictures are lighter again, the share falls, though a few of them are still slow.
TEST(FrameLoopShareTest, AShareThatGrewForSlowPicturesFallsOnceTheyAreFewer) {
  constexpr Clock::duration HEAVIER_FOR = 20s;
  constexpr Clock::duration FALLS_WITHIN = 30s;
  constexpr double LEFT_OVER = 0.02;
  for (const double hertz : {60.0, 144.0, 240.0}) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
      SCOPED_TRACE(testing::Message() << hertz << " Hz, seed " << seed);
      SimulatedScreen::Settings settings = withSlowPictures(hertz, 0.15);
      settings.seed = seed;
      SimulatedScreen screen(settings);
      CountingGame game(screen);
      game.played = HEAVIER_FOR + FALLS_WITHIN + 10s;
      game.eachStep = [&](SimulatedScreen& lighterScreen, int step) {
        if (step == HEAVIER_FOR / STEP) lighterScreen.changeSlowDraws(LEFT_OVER);
      };
      FrameLoop(screen, STEP).run(game);
      const Clock::time_point fallen = game.start() + HEAVIER_FOR + FALLS_WITHIN;
      const Intervals intervals = intervalsFrom(screen.pictures(), fallen);
      EXPECT_GE(intervals.ofOneRefresh, 0.9 * intervals.all);
    }
  }
}

// At high rates the busy time keeps its quarter of a refresh of room to fall: with less, where
// returns come late, a share that falls soon misses, and grows again.
TEST(FrameLoopShareTest, LateReturnsAtAHighRateLeaveTheShareAsItIs) {
  constexpr double HERTZ = 360;
  constexpr int MOST_CHANGES = 4;  // in a minute
  const Clock::duration refresh = periodOf(HERTZ);
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    SimulatedScreen screen({.hertz = HERTZ,
                            .drawCost = refresh * 9 / 10,
                            .drawSpread = refresh / 20,
                            .lateReturn = {1ms, 4ms},
                            .seed = seed});
    CountingGame game(screen);
    game.played = 70s;
    FrameLoop(screen, STEP).run(game);
    EXPECT_LE(cadenceChanges(screen.pictures()), MOST_CHANGES);
  }
}

// Where the grid lies later than the allowance, as where every return comes 2.5 to 3.5 ms late at
// 144 Hz, pictures begun late miss now and then, and their returns come a refresh late. Counted
// with the allowance as well, those misses would grow the share to every third refresh, where the
// returns then read as on time, and the share would fall back, again and again.
TEST(FrameLoopShareTest, MissesOfAGridThatLiesLateLeaveTheShareAsItIs) {
  constexpr double HERTZ = 144;
  constexpr int SHARE = 2;
  constexpr Clock::duration SETTLING = 10s;
  constexpr double LEAST_OF_THE_SHARE = 0.7;  // the others are misses, each a refresh late
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const Intervals intervals = intervalsOfAPlay(
        {.hertz = HERTZ, .drawCost = 5500us, .lateReturn = {2500us, 3500us}, .seed = seed}, 70s,
        SETTLING, SHARE);
    EXPECT_GE(intervals.ofTheShare, LEAST_OF_THE_SHARE * intervals.all);
  }
}

// A stall tells nothing of the pictures to come, so the long view leaves it out: else stalls now
// and then, with a few slow pictures, would seem as many as to call for every second refresh.
TEST(FrameLoopShareTest, StallsNowAndThenLeaveTheShareAsItIs) {
  constexpr double HERTZ = 60;
  constexpr int STALLS_EVERY = 20;  // steps
  constexpr Clock::duration STALL = 50ms;
  constexpr Clock::duration MOST_AT_EVERY_SECOND = 3s;  // of a minute, in runs of 0.1 s or more
  SimulatedScreen screen(withSlowPictures(HERTZ, 0.02));
  CountingGame game(screen);
  game.played = 60s;
  game.eachStep = [](SimulatedScreen& stallingScreen, int step) {
    if (step % STALLS_EVERY == 0) stallingScreen.stall(STALL);
  };
  FrameLoop(screen, STEP).run(game);
  EXPECT_LE(timeInRunsOf(screen.pictures(), 2, 100ms), MOST_AT_EVERY_SECOND);
}

// Pictures that with their margin fill a refresh now and then fit it for a while; a fall then
// misses soon, and each time the next one waits twice as long, whichever way the loop keeps the
// rhythm.
TEST(FrameLoopShareTest, FallsThatMissWaitLongerEachTime) {
  for (const Swap swap : {Swap::Waits, Swap::Free}) {
    SCOPED_TRACE(swap == Swap::Waits ? "waits" : "free");
    const double hertz = 165;
    const Clock::duration refresh = periodOf(hertz);
    SimulatedScreen screen(
        {.hertz = hertz, .swap = swap, .drawCost = refresh * 4 / 5, .drawSpread = refresh / 20});
    CountingGame game(screen);
    game.played = 120s;
    FrameLoop(screen, STEP).run(game);
    EXPECT_LE(timeInRunsOf(screen.pictures(), 1, 500ms), 5s);
  }
}

// Where the grid lies later than the pictures' margin and its allowance, the pictures seem to fit
// the share below, but miss it: each fall grows the share again soon, so each waits twice as long
// as the one before, where without that wait they came every few seconds.
TEST(FrameLoopShareTest, FallsThatMissWhereTheGridLiesLateWaitLongerEachTime) {
  constexpr int MOST_CHANGES = 8;  // in two minutes
  const Clock::duration refresh = periodOf(144);
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    EXPECT_LE(
        cadenceChangesOfAPlay(
            {.hertz = 144, .drawCost = refresh / 2, .lateReturn = {3ms, 4ms}, .seed = seed}, 120s),
        MOST_CHANGES);
  }
}

// What the falls showed held for the returns as they came: once they come on time, as where a
// compositor stops, every refresh gets its picture again soon, though a fall that did not hold
// would keep the share for up to a minute.
TEST(FrameLoopShareTest, FallsThatDidNotHoldAreForgottenOnceTheReturnsComeSooner) {
  constexpr Clock::duration STOPS_AT = 100s;
  constexpr Clock::duration RECOVERY = 5s;
  constexpr Clock::duration JUDGED = 20s;
  const Clock::duration refresh = periodOf(144);
  for (const unsigned seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    SimulatedScreen screen(
        {.hertz = 144, .drawCost = refresh / 2, .lateReturn = {3ms, 4ms}, .seed = seed});
    CountingGame game(screen);
    game.played = STOPS_AT + RECOVERY + JUDGED;
    game.eachStep = [&](SimulatedScreen& lateScreen, int step) {
      if (step == STOPS_AT / STEP) lateScreen.changeLateReturn({}, {});
    };
    FrameLoop(screen, STEP).run(game);
    const Intervals intervals =
        intervalsFrom(screen.pictures(), game.start() + STOPS_AT + RECOVERY);
    EXPECT_GE(intervals.ofOneRefresh, 0.95 * intervals.all);
  }
}

// A stretch of pictures that take 2.3 refreshes, among draws of half a refresh, at 144 Hz with
// returns 3 to 4 ms late, where the share's falls do not hold: on most seeds a hold stands at 45 s.
struct HeavierStretch {
  Clock::duration at;
  Clock::duration lasting;
  double share;  // of the pictures in it
};

// Of a game played so long with such a stretch, from `from` on.
Intervals intervalsAfter(const HeavierStretch& stretch, unsigned seed, Clock::duration from,
                         Clock::duration played, int share) {
  const Clock::duration refresh = periodOf(144);
  SimulatedScreen screen({.hertz = 144,
                          .drawCost = refresh / 2,
                          .lateReturn = {3ms, 4ms},
                          .slowDrawCost = refresh * 23 / 10,
                          .seed = seed});
  CountingGame game(screen);
  game.played = played;
  game.eachStep = [&](SimulatedScreen& heavierScreen, int step) {
    if (step == stretch.at / STEP) heavierScreen.changeSlowDraws(stretch.share);
    if (step == (stretch.at + stretch.lasting) / STEP) heavierScreen.changeSlowDraws(0);
  };
  FrameLoop(screen, STEP).run(game);
  return intervalsFrom(screen.pictures(), game.start() + from, share);
}

// A share that grows for a change of scene while a fall that did not hold keeps the share falls
// back to the held share as the scene passes, and not past it, to the share that did not hold.
TEST(FrameLoopShareTest, AHeavierSceneDuringAHeldFallFallsBackToTheHeldShare) {
  constexpr HeavierStretch SCENE{.at = 45s, .lasting = 300ms, .share = 1};
  constexpr Clock::duration JUDGED = 5s;
  constexpr int MOST_OF_ONE_REFRESH = 5;  // a hitch or two
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const Clock::duration passed = SCENE.at + SCENE.lasting;
    const Intervals intervals = intervalsAfter(SCENE, seed, passed, passed + JUDGED, 1);
    EXPECT_LE(intervals.ofOneRefresh, MOST_OF_ONE_REFRESH);
  }
}

// A stretch of heavier pictures while a fall that did not hold keeps the share grows the share
// above it and lets it fall back as the stretch passes: that fall tries nothing, so it holds no
// share for twice as long when the share grows again at once, and the share keeps no third refresh
// after it.
TEST(FrameLoopShareTest, AFallWithinAHeldFallTriesNothing) {
  constexpr HeavierStretch HALF_HEAVIER{.at = 45s, .lasting = 10s, .share = 0.5};
  constexpr Clock::duration FORGOTTEN = 10s;  // the long view forgets the stretch
  constexpr Clock::duration JUDGED = 35s;
  constexpr double SELDOM = 0.05;
  for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    const Clock::duration from = HALF_HEAVIER.at + HALF_HEAVIER.lasting + FORGOTTEN;
    const Intervals intervals = intervalsAfter(HALF_HEAVIER, seed, from, from + JUDGED, 3);
    EXPECT_LE(intervals.ofTheShare, SELDOM * intervals.all);
  }
}

// Where the swap does not wait, the first pictures, too few to tell a change of scene from their
// fit, hold no fall that they grow back from: a few of them slow keep every refresh.
TEST(FrameLoopShareTest, TheFirstPicturesHoldNoFallWhereTheSwapDoesNotWait) {
  for (const double hertz : {60.0, 144.0}) {
    SCOPED_TRACE(testing::Message() << hertz << " Hz");
    SimulatedScreen::Settings settings = withSlowPictures(hertz, 0.05);
    settings.swap = Swap::Free;
    settings.seed = 5;
    const Intervals intervals = intervalsOfAPlay(settings, 10s, 1s, 1);
    EXPECT_GE(intervals.ofOneRefresh, 0.9 * intervals.all);
  }
}

TEST(FrameLoopDisplayTest, AWindowMovedToAFasterDisplayGetsAPictureAtEachOfItsRefreshes) {
  SimulatedScreen screen({.hertz = 60});
  CountingGame game(screen);
  game.movesAtStep = static_cast<int>((PLAYED / 2) / STEP);
  game.movesToHertz = 144;
  FrameLoop(screen, STEP).run(game);
  const std::vector<SimulatedScreen::Picture>& pictures = screen.pictures();
  const auto moved = std::ranges::find_if(
      pictures, [&](const auto& picture) { return picture.shown >= game.start() + PLAYED / 2; });
  ASSERT_GT(pictures.end() - moved, static_cast<ptrdiff_t>(SETTLING_PICTURES));
  for (auto picture = moved + SETTLING_PICTURES; picture != pictures.end(); ++picture) {
    EXPECT_EQ(picture->refresh - (picture - 1)->refresh, 1) << picture - pictures.begin();
  }
  EXPECT_NEAR(pictures.end() - moved, 144 * millis(PLAYED / 2) / 1000, 144 / 10);
}

TEST(FrameLoopBackgroundTest, EachPictureWaitsForEventsFirst) {
  SimulatedScreen screen({.hertz = 60});
  CountingGame game(screen);
  game.awayAfter = PLAYED / 2;
  FrameLoop(screen, STEP).run(game);
  const std::vector<int> steps = eachPicture(game.stepsBeforeDrawing);
  const std::vector<int> waits = eachPicture(game.waitsBeforeDrawing);
  const auto away = std::ranges::find(waits, 1) - waits.begin();
  EXPECT_THAT(std::vector(waits.begin(), waits.begin() + away), testing::Each(0));
  EXPECT_THAT(std::vector(waits.begin() + away, waits.end()), testing::Each(1));
  EXPECT_THAT(std::vector(steps.begin() + away, steps.end()), testing::Each(MOST_STEPS));
  EXPECT_NEAR(away, (PLAYED / 2) / STEP, 2);
}

}  // namespace
