#include "tools/bench/Pacing.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/gfx/Canvas.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "host/FrameLoop.h"
#include "host/SimulatedScreen.h"
#include "tools/bench/Samples.h"

namespace bench {
namespace {

using engine::Director;
using host::SimulatedScreen;
using namespace std::chrono_literals;
using Clock = host::Screen::Clock;
using Pictures = std::vector<SimulatedScreen::Picture>;
using Swap = SimulatedScreen::Swap;

struct LateReturns {
  Clock::duration least;
  Clock::duration most;
};
constexpr LateReturns LOADED_SERVER{1ms, 10ms};  // a waiting swap's returns, under load
constexpr LateReturns COMPOSITED{3ms, 4ms};      // every return, after a compositor's own work
constexpr Clock::duration LATE_SCREEN_DRAW = 7ms;
constexpr Clock::duration LATE_SCREEN_SPREAD = 3ms;
// Now and then a picture that takes longer than a refresh, among many that take half of one.
constexpr double HITCHED_DRAW = 0.5;  // in refreshes
constexpr double HITCH_SHARE = 0.005;
constexpr double HITCH_DRAW = 1.2;
// Pictures that fit a refresh but for its margin, and a tenth that do not: every second refresh,
// where only the share's hysteresis keeps the share from falling and growing again.
constexpr double EDGE_DRAW = 0.8;
constexpr double EDGE_SLOW_SHARE = 0.1;
constexpr double EDGE_SLOW_DRAW = 1.05;

constexpr double RATES[]{59.94, 60, 75, 90, 120, 144, 165, 240};
constexpr double DRAWS[]{0.3, 0.7, 1.2, 1.9};  // in refreshes
constexpr double LATENCY_DRAW = 0.3;           // nearest the 2 ms of the loop before
constexpr double LATENCY_RATES[]{60, 144};
constexpr Clock::duration MEASURED = 20s;
constexpr Clock::duration SETTLING = 1s;  // while the loop learns what the screen does
constexpr Clock::duration BURST_AT = 8s;
constexpr int BURST_PICTURES = 3;
constexpr Clock::duration BURST_PICTURE = 150ms;  // as a scene loads on a slower machine
// Shorter than the steps that the pacer makes up, so that the loop must tell it from the cost of
// the pictures to come by its peers alone.
constexpr Clock::duration SHORT_BURST_PICTURE = 60ms;
constexpr Clock::duration STEADY_AFTER_BURST = 1s;
constexpr Clock::duration ENTRY_EVERY = 250ms;  // a new body, in a layer that moves
constexpr Clock::duration KEY_PRESS_EVERY = 250ms;
constexpr Clock::duration KEY_PRESS_SPREAD = 20ms;  // more than a refresh or a step
constexpr float BODY_SPEED = 1000;  // points a second: a point off is a millisecond off
constexpr int CANVAS_PIXELS = 16;   // the positions are read from the drawing, not its pixels

// Moves at a steady speed in the game's own steps, and then lets what it holds change, as a course
// lays its next chunk. Its time is summed in doubles, as a sum of floats would stray by some points
// in the run.
class Course : public engine::Node {
 public:
  static Course* create() { return engine::make<Course>(); }
  Course() { scheduleUpdate(); }
  void update(float dt) override {
    _seconds += dt;
    setPositionX(static_cast<float>(BODY_SPEED * _seconds));
    if (hasMoved) hasMoved();
  }

  std::function<void()> hasMoved;

 private:
  double _seconds = 0;
};

// A colour in which nothing else is drawn, by which the body is found among what the renderer was
// given.
constexpr engine::Color BODY_MARK{1, 2, 3};

class Body : public engine::Node {
 public:
  static Body* create() { return engine::make<Body>(); }
  void draw(engine::Renderer& renderer, const engine::Brush& brush) override {
    engine::Brush marked = brush;
    marked.tint = BODY_MARK;
    renderer.fillRect({{}, {1, 1}}, marked);
  }
};

// The body on stage, new in its course every so often, with a burst of slow pictures, and keys
// pressed at moments that fall anywhere in a refresh.
class BodyGame final : public host::Game {
 public:
  BodyGame(SimulatedScreen& screen, engine::Renderer& renderer, Clock::duration stepInterval,
           Clock::duration burstPicture)
      : _screen(screen),
        _renderer(renderer),
        _stepInterval(stepInterval),
        _burstPicture(burstPicture),
        _start(screen.now()),
        _nextPress(_start),
        _nextEntry(_start) {
    engine::Scene* scene = engine::Scene::create();
    _course = Course::create();
    _course->hasMoved = [this] {
      if (_screen.now() >= _nextEntry) enterNewBody();
    };
    scene->addChild(_course);
    Director::get().runWithScene(scene);
  }

  ~BodyGame() override { Director::get().reset(); }

  bool isOver() const override { return _screen.now() - _start >= MEASURED; }
  bool isInBackground() const override { return false; }
  void waitInBackground() override {}

  void step() override {
    for (; _nextPress <= _screen.now(); _nextPress += KEY_PRESS_EVERY + anyPhase()) {
      presses.push_back({_nextPress, _steps + 1});
    }
    Director::get().step(std::chrono::duration<float>(_stepInterval).count());
    ++_steps;
  }

  void draw(float stepFraction) override {
    const bool isSlow = _screen.now() - _start >= BURST_AT && _burstLeft > 0;
    drawn.push_back({bodyDrawnAt(stepFraction), _steps, isSlow});
    _screen.draw();
    if (isSlow) {
      --_burstLeft;
      _screen.stall(_burstPicture);
    }
  }

  // How far the body is drawn ahead of a steady motion that sets out as the game starts.
  float leadAt(size_t picture, Clock::time_point shown) const {
    const std::chrono::duration<float> sinceStart = shown - _start;
    return drawn[picture].x - BODY_SPEED * sinceStart.count();
  }

  struct Press {
    Clock::time_point at;
    int step;  // the one that reads it
  };
  struct Drawn {
    float x;
    int steps;
    bool isSlow;
  };
  std::vector<Press> presses;
  std::vector<Drawn> drawn;

 private:
  Clock::duration anyPhase() {
    return std::uniform_int_distribution<Clock::rep>(0, KEY_PRESS_SPREAD.count())(_random) * 1ns;
  }

  // Where the renderer was given the body's quad, once a body is on stage.
  float bodyDrawnAt(float stepFraction) {
    std::optional<float> x = _body ? std::nullopt : std::optional<float>(0);
    _renderer.watchQuads([&](const engine::Quad& quad) {
      if (quad[0].color == BODY_MARK) x = quad[0].position.x;
    });
    Director::get().draw(_renderer, CANVAS_PIXELS, CANVAS_PIXELS, stepFraction);
    _renderer.watchQuads(nullptr);
    if (!x) throw std::runtime_error("the paced body was not drawn");
    return *x;
  }

  // Drawn between steps from its first picture on, with the course.
  void enterNewBody() {
    if (_body) _body->removeFromParent();
    _body = Body::create();
    _course->addChild(_body);
    _nextEntry += ENTRY_EVERY;
  }

  SimulatedScreen& _screen;
  engine::Renderer& _renderer;
  Clock::duration _stepInterval;
  Clock::duration _burstPicture;
  Clock::time_point _start;
  Clock::time_point _nextPress;
  Clock::time_point _nextEntry;
  Course* _course = nullptr;
  Body* _body = nullptr;
  int _steps = 0;
  int _burstLeft = BURST_PICTURES;
  std::minstd_rand _random;
};

// Stretches of pictures, as indices from `begin` to before `end`.
struct Stretch {
  size_t begin;
  size_t end;
};

// The settled pictures before the burst, and those once its cadence is back.
struct Run {
  const BodyGame& game;
  const Pictures& pictures;
  Stretch before;
  Stretch after;
  int64_t cadence;  // the usual refreshes from one picture to the next
  double recoverySeconds;
};

size_t firstShownFrom(const Pictures& pictures, Clock::time_point moment) {
  return std::ranges::find_if(pictures, [&](const auto& p) { return p.shown >= moment; }) -
         pictures.begin();
}

int64_t intervalBefore(const Pictures& pictures, size_t i) {
  return pictures[i].refresh - pictures[i - 1].refresh;
}

int64_t usualInterval(const Pictures& pictures, Stretch stretch) {
  std::map<int64_t, int> counts;
  for (size_t i = stretch.begin + 1; i < stretch.end; ++i) ++counts[intervalBefore(pictures, i)];
  return std::ranges::max_element(counts, {}, [](const auto& c) { return c.second; })->first;
}

// The first picture after the burst from which a second of intervals is the usual one.
size_t recovered(const Pictures& pictures, size_t lastSlow, int64_t cadence) {
  size_t steadySince = lastSlow + 1;
  for (size_t i = lastSlow + 2; i < pictures.size(); ++i) {
    if (intervalBefore(pictures, i) != cadence) steadySince = i;
    if (pictures[i].shown - pictures[steadySince].shown >= STEADY_AFTER_BURST) break;
  }
  return steadySince;
}

Run runOf(const BodyGame& game, const Pictures& pictures) {
  const auto slow = std::ranges::find_if(game.drawn, &BodyGame::Drawn::isSlow);
  if (slow == game.drawn.end())
    throw std::runtime_error("the burst of slow pictures was not drawn");
  const size_t firstSlow = slow - game.drawn.begin();
  const size_t lastSlow = firstSlow + BURST_PICTURES - 1;
  const Stretch before{firstShownFrom(pictures, pictures.front().shown + SETTLING), firstSlow};
  const int64_t cadence = usualInterval(pictures, before);
  const size_t back = recovered(pictures, lastSlow, cadence);
  const std::chrono::duration<double> recovery = pictures[back].shown - pictures[lastSlow].shown;
  return {game, pictures, before, {back, pictures.size()}, cadence, recovery.count()};
}

// A lead that stays the same is a delay, of which the latency tells: what counts is how it varies.
// A burst loses time that is not made up, so each stretch has a lead of its own.
double errorMillis(const Run& run) {
  Samples errors;
  for (const Stretch stretch : {run.before, run.after}) {
    Samples leads;
    for (size_t i = stretch.begin; i < stretch.end; ++i) {
      leads.add(run.game.leadAt(i, run.pictures[i].shown));
    }
    const double usualLead = leads.median();
    for (size_t i = stretch.begin; i < stretch.end; ++i) {
      errors.add(std::abs(run.game.leadAt(i, run.pictures[i].shown) - usualLead));
    }
  }
  return errors.quantile(0.99);
}

double picturesPerRefresh(const Run& run) {
  double shown = 0;
  double passed = 0;
  for (const Stretch stretch : {run.before, run.after}) {
    std::set<int64_t> refreshes;
    for (size_t i = stretch.begin; i < stretch.end; ++i) refreshes.insert(run.pictures[i].refresh);
    shown += static_cast<double>(refreshes.size());
    passed += run.pictures[stretch.end - 1].refresh - run.pictures[stretch.begin].refresh + 1;
  }
  return shown / passed;
}

double evenCadence(const Run& run) {
  double even = 0;
  double intervals = 0;
  for (const Stretch stretch : {run.before, run.after}) {
    for (size_t i = stretch.begin + 1; i < stretch.end; ++i) {
      even += intervalBefore(run.pictures, i) == run.cadence;
      ++intervals;
    }
  }
  return even / intervals;
}

double latencyRefreshes(const Run& run, double hertz) {
  const BodyGame& game = run.game;
  const Clock::time_point settled = run.pictures[run.before.begin].shown;
  const std::chrono::duration<double> refresh(1 / hertz);
  Samples latencies;
  for (const BodyGame::Press& press : game.presses) {
    const auto shown = std::ranges::find_if(
        game.drawn, [&](const BodyGame::Drawn& drawn) { return drawn.steps >= press.step; });
    if (shown == game.drawn.end()) break;
    const size_t picture = shown - game.drawn.begin();
    // A press in the burst waits for it, as it would for any stall.
    const bool isBefore = picture < run.before.end;
    const bool isAfter = press.at >= run.pictures[run.after.begin].shown;
    if (press.at < settled || !(isBefore || isAfter)) continue;
    latencies.add((run.pictures[picture].shown - press.at) / refresh);
  }
  return latencies.most();
}

// A simulated screen, and what its pictures take: at the least, and up to a spread more, at random.
struct Setup {
  double hertz;
  SimulatedScreen::Swap swap;
  double drawRefreshes;
  double spreadRefreshes = 0;
  double reportedHertz = 0;  // where the display reports another rate than its own
  LateReturns late{};        // where a waiting swap returns late
  double slowShare = 0;      // of the pictures, that take `slowRefreshes` to draw
  double slowRefreshes = 0;
  Clock::duration burstPicture = BURST_PICTURE;

  Clock::duration lasting(double count) const {
    return std::chrono::round<Clock::duration>(std::chrono::duration<double>(count / hertz));
  }
  std::string name() const {
    std::string name = fmt::format("{} Hz, {}, {:.2g}", hertz,
                                   swap == Swap::Waits ? "waits" : "free", drawRefreshes);
    if (spreadRefreshes > 0) name += fmt::format(" to {:.2g}", drawRefreshes + spreadRefreshes);
    if (reportedHertz > 0) name += fmt::format(", reported {}", reportedHertz);
    if (late.most > Clock::duration{}) {
      name += fmt::format(", late {}-{} ms", late.least / 1ms, late.most / 1ms);
    }
    if (slowShare > 0) name += fmt::format(", 1 in {:.0f} at {:.3g}", 1 / slowShare, slowRefreshes);
    if (burstPicture != BURST_PICTURE) name += fmt::format(", burst of {} ms", burstPicture / 1ms);
    return name;
  }
};

ScreenPacing show(engine::Renderer& renderer, const Setup& setup) {
  SimulatedScreen screen({.hertz = setup.hertz,
                          .swap = setup.swap,
                          .reportedHertz = setup.reportedHertz,
                          .drawCost = setup.lasting(setup.drawRefreshes),
                          .drawSpread = setup.lasting(setup.spreadRefreshes),
                          .lateReturn = {setup.late.least, setup.late.most},
                          .slowDraws = setup.slowShare,
                          .slowDrawCost = setup.lasting(setup.slowRefreshes)});
  const std::chrono::duration<float> stepSeconds(Director::get().getAnimationInterval());
  const auto stepInterval = std::chrono::round<Clock::duration>(stepSeconds);
  BodyGame game(screen, renderer, stepInterval, setup.burstPicture);
  host::FrameLoop(screen, stepInterval).run(game);
  const Run run = runOf(game, screen.pictures());
  const std::chrono::duration<double> late = setup.late.most;
  const bool isPlain = setup.spreadRefreshes == 0 && setup.reportedHertz == 0 &&
                       setup.late.most == Clock::duration{} && setup.slowShare == 0 &&
                       setup.burstPicture == BURST_PICTURE;
  return {
      .name = setup.name(),
      .hertz = setup.hertz,
      .swapWaits = setup.swap == Swap::Waits,
      .drawRefreshes = std::max(setup.drawRefreshes + setup.spreadRefreshes, setup.slowRefreshes) +
                       late.count() * setup.hertz,
      .errorMillis = errorMillis(run),
      .picturesPerRefresh = picturesPerRefresh(run),
      .evenCadence = evenCadence(run),
      .hitchRecoverySeconds = run.recoverySeconds,
      .latencyRefreshes = latencyRefreshes(run, setup.hertz),
      .countsLatency = isPlain && setup.drawRefreshes == LATENCY_DRAW &&
                       std::ranges::count(LATENCY_RATES, setup.hertz) > 0,
      .countsRecovery = setup.slowShare == 0};
}

// Screens on which a picture's cost is more than a draw of its own: draws that vary, a few that
// take longer than a refresh, a waiting swap that returns late on a display that runs a little off
// the rate that it reports, or one whose every return comes a few milliseconds late; and screens of
// a shorter burst.
std::vector<Setup> unevenScreens() {
  std::vector<Setup> setups;
  for (const Swap swap : {Swap::Waits, Swap::Free}) {
    for (const double hertz : {60.0, 144.0}) {
      setups.push_back({.hertz = hertz,
                        .swap = swap,
                        .drawRefreshes = LATENCY_DRAW,
                        .burstPicture = SHORT_BURST_PICTURE});
    }
    for (const double hertz : {60.0, 144.0}) {
      setups.push_back(
          {.hertz = hertz, .swap = swap, .drawRefreshes = 0.4, .spreadRefreshes = 0.4});
      setups.push_back(
          {.hertz = hertz, .swap = swap, .drawRefreshes = 1.2, .spreadRefreshes = 0.6});
    }
    setups.push_back({.hertz = 144, .swap = swap, .drawRefreshes = 2.2, .spreadRefreshes = 0.2});
  }
  for (const Setup& late :
       {Setup{.hertz = 143.91, .reportedHertz = 144}, Setup{.hertz = 59.94, .reportedHertz = 60}}) {
    Setup setup = late;
    setup.swap = Swap::Waits;
    setup.late = LOADED_SERVER;
    setup.drawRefreshes = std::chrono::duration<double>(LATE_SCREEN_DRAW).count() * setup.hertz;
    setup.spreadRefreshes = std::chrono::duration<double>(LATE_SCREEN_SPREAD).count() * setup.hertz;
    setups.push_back(setup);
  }
  for (const double hertz : {60.0, 144.0}) {
    setups.push_back(
        {.hertz = hertz, .swap = Swap::Waits, .drawRefreshes = LATENCY_DRAW, .late = COMPOSITED});
    setups.push_back({.hertz = hertz,
                      .swap = Swap::Waits,
                      .drawRefreshes = HITCHED_DRAW,
                      .slowShare = HITCH_SHARE,
                      .slowRefreshes = HITCH_DRAW});
    setups.push_back({.hertz = hertz,
                      .swap = Swap::Waits,
                      .drawRefreshes = EDGE_DRAW,
                      .slowShare = EDGE_SLOW_SHARE,
                      .slowRefreshes = EDGE_SLOW_DRAW});
  }
  return setups;
}

}  // namespace

std::vector<ScreenPacing> measurePacing() {
  const auto canvas = engine::Canvas::openOffscreen(CANVAS_PIXELS, CANVAS_PIXELS);
  std::vector<ScreenPacing> screens;
  for (const Swap swap : {Swap::Waits, Swap::Free}) {
    for (const double draw : DRAWS) {
      for (const double hertz : RATES) {
        screens.push_back(
            show(canvas->renderer(), {.hertz = hertz, .swap = swap, .drawRefreshes = draw}));
      }
    }
  }
  for (const Setup& setup : unevenScreens()) screens.push_back(show(canvas->renderer(), setup));
  return screens;
}

}  // namespace bench
