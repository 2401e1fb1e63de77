#include "tools/bench/Pacing.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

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

constexpr double RATES[]{59.94, 60, 75, 90, 120, 144, 165, 240};
constexpr double LATENCY_RATES[]{60, 144};
constexpr Clock::duration MEASURED = 30s;
constexpr Clock::duration SETTLING = 1s;  // while the loop learns what the screen does
constexpr Clock::duration KEY_PRESS_EVERY = 250ms;
constexpr Clock::duration KEY_PRESS_SPREAD = 20ms;  // more than a refresh or a step
constexpr float BODY_SPEED = 1000;  // points a second: a point off is a millisecond off

// Moves at a steady speed in the game's own steps. Its time is summed in doubles, as a sum of
// floats would stray by some points in the half minute.
class Body : public engine::Node {
 public:
  static Body* create() { return engine::make<Body>(); }
  Body() { scheduleUpdate(); }
  void update(float dt) override {
    _seconds += dt;
    setPositionX(static_cast<float>(BODY_SPEED * _seconds));
  }

 private:
  double _seconds = 0;
};

// The body on stage, and keys pressed at moments that fall anywhere in a refresh.
class BodyGame final : public host::Game {
 public:
  BodyGame(SimulatedScreen& screen, Clock::duration stepInterval)
      : _screen(screen), _stepInterval(stepInterval), _start(screen.now()), _nextPress(_start) {
    engine::Scene* scene = engine::Scene::create();
    _body = Body::create();
    scene->addChild(_body);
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
    drawn.push_back({_body->toWorldAt(stepFraction).tx, _steps});
    _screen.draw();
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
  };
  std::vector<Press> presses;
  std::vector<Drawn> drawn;

 private:
  Clock::duration anyPhase() {
    return std::uniform_int_distribution<Clock::rep>(0, KEY_PRESS_SPREAD.count())(_random) * 1ns;
  }

  SimulatedScreen& _screen;
  Clock::duration _stepInterval;
  Clock::time_point _start;
  Clock::time_point _nextPress;
  Body* _body = nullptr;
  int _steps = 0;
  std::minstd_rand _random;
};

// The pictures from the first that shows once the loop has settled.
size_t firstSettled(const std::vector<SimulatedScreen::Picture>& pictures) {
  const Clock::time_point settled = pictures.front().shown + SETTLING;
  return std::ranges::find_if(pictures, [&](const auto& p) { return p.shown >= settled; }) -
         pictures.begin();
}

// A lead that stays the same is a delay, of which the latency tells: what counts is how it varies.
double errorMillis(const BodyGame& game, const std::vector<SimulatedScreen::Picture>& pictures) {
  Samples leads;
  for (size_t i = firstSettled(pictures); i < pictures.size(); ++i) {
    leads.add(game.leadAt(i, pictures[i].shown));
  }
  Samples errors;
  for (size_t i = firstSettled(pictures); i < pictures.size(); ++i) {
    errors.add(std::abs(game.leadAt(i, pictures[i].shown) - leads.median()));
  }
  return errors.quantile(0.99);
}

double picturesPerRefresh(const std::vector<SimulatedScreen::Picture>& pictures) {
  const size_t first = firstSettled(pictures);
  std::set<int64_t> refreshes;
  for (size_t i = first; i < pictures.size(); ++i) refreshes.insert(pictures[i].refresh);
  const int64_t passed = pictures.back().refresh - pictures[first].refresh + 1;
  return static_cast<double>(refreshes.size()) / static_cast<double>(passed);
}

double latencyRefreshes(const BodyGame& game, const std::vector<SimulatedScreen::Picture>& pictures,
                        double hertz) {
  const Clock::time_point settled = pictures[firstSettled(pictures)].shown;
  const std::chrono::duration<double> refresh(1 / hertz);
  Samples latencies;
  for (const BodyGame::Press& press : game.presses) {
    const auto shown = std::ranges::find_if(
        game.drawn, [&](const BodyGame::Drawn& drawn) { return drawn.steps >= press.step; });
    if (shown == game.drawn.end()) break;
    if (press.at < settled) continue;
    latencies.add((pictures[shown - game.drawn.begin()].shown - press.at) / refresh);
  }
  return latencies.most();
}

ScreenPacing show(double hertz) {
  SimulatedScreen screen({.hertz = hertz});
  const std::chrono::duration<float> stepSeconds(Director::get().getAnimationInterval());
  const auto stepInterval = std::chrono::round<Clock::duration>(stepSeconds);
  BodyGame game(screen, stepInterval);
  host::FrameLoop(screen, stepInterval).run(game);
  return {.hertz = hertz,
          .errorMillis = errorMillis(game, screen.pictures()),
          .picturesPerRefresh = picturesPerRefresh(screen.pictures()),
          .latencyRefreshes = latencyRefreshes(game, screen.pictures(), hertz),
          .countsLatency = std::ranges::count(LATENCY_RATES, hertz) > 0};
}

}  // namespace

std::vector<ScreenPacing> measurePacing() {
  std::vector<ScreenPacing> screens;
  for (const double hertz : RATES) screens.push_back(show(hertz));
  return screens;
}

}  // namespace bench
