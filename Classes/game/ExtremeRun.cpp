/*
 * Plays the extreme rules, in which a clock limits the run and distance earns points. Each frame
 * shows the clock, serves the input, tests for both kinds of end, sets the speed, moves the world
 * and scores the way covered. The play time kept by the stage drives the clock, the time limit and
 * the reported seconds alike.
 */
#include "game/ExtremeRun.h"

#include <fmt/core.h>

#include "data/SaveData.h"
#include "data/task.h"

namespace run {
namespace {

constexpr int CLOCK_BAR = 22199;
constexpr int CLOCK_MINUTES = 22202;
constexpr int CLOCK_SECONDS = 22204;
constexpr int FEVER_GAUGE_TRACK = 14728;
constexpr int FEVER_GAUGE_MEDAL = 14732;
constexpr std::initializer_list<int> FEVER_GAUGE{hud::CLASSIC_LAYOUT.gaugePanel,
                                                 hud::CLASSIC_LAYOUT.gaugeBar, FEVER_GAUGE_TRACK,
                                                 FEVER_GAUGE_MEDAL};

constexpr float BASE_SECONDS = 180;
constexpr float POINTS_PER_PX = 0.2f;
constexpr float POINTS_PER_PX_AND_KILOMETRE = 0.04f;

}  // namespace

ExtremeRun::ExtremeRun(RunRules rules)
    : PlatformRun(std::move(rules), {}, SaveData::_challenge_farthest) {
  _stage.hud.hide(FEVER_GAUGE);
  showClock();
}

float ExtremeRun::timeLimit() const {
  // A bonus of 20 gives a limit of 200 seconds. The clock, its bar and the time-out all ask here,
  // so they agree.
  return BASE_SECONDS + _stage.loadout.timeBonus;
}

void ExtremeRun::startRun() {
  task::setTaskProgress(EVENT_EXTREME_RUNS, 1);
  task::setAchievementProgress(ACH_EXTREME_RUNS, 1);
  task::setGrowTaskProgress(GROW_EXTREME_RUNS, 1);
  _world.powerUps.magnetTime.set(0);  // whatever lies at the start comes to the hero
}

void ExtremeRun::update(float dt) {
  if (!openFrame(dt)) return;
  showClock();
  serveInput();
  // The time-out comes first: while it answers true, the death sequence is not advanced and the
  // world does not move.
  if (_timeOut.runGameEnd() || _death.runGameEnd(dt)) return;
  _speedMode.updateSpeed();
  _world.step(dt);
  scoreDistance(dt);
  chainChunks();
  _world.powerUps.countDown(dt);
  _speedMode.updateGauge(dt);
  closeFrame();
  // Tested last, so the frame that crosses the limit still moves and scores in full. The next
  // played frame meets the time-out before the world's step.
  if (_stage.playTime > timeLimit()) _timeOut.call();
}

void ExtremeRun::reportProgress() const {
  PlatformRun::reportProgress();
  const int crystals = _world.tally.itemCounts[MyItem::ITEM_SPEEDUP];
  task::setTaskProgress(EVENT_EXTREME_SPEED_ITEMS, crystals);
  task::setAchievementProgress(ACH_SPEED_ITEMS, crystals);
  task::setAchievementProgress(ACH_HASTE_MODES, _world.tally.speedUps);
  // Fractions are cut off, 95.7 becoming 95, and the growth task keeps the longest run instead of
  // a sum.
  task::setGrowTaskProgress(GROW_EXTREME_SECONDS, static_cast<int>(_stage.playTime));
  task::setGrowTaskProgress(GROW_SPEED_ITEMS, crystals);
}

void ExtremeRun::showClock() {
  // Clamped at zero because the last frame may overrun the limit. With 95.7 seconds left the texts
  // read 01 and 35, while the bar uses the uncut value.
  const float left = std::max(timeLimit() - _stage.playTime, 0.0f);
  const int seconds = static_cast<int>(left);
  _stage.hud.setText(CLOCK_MINUTES, fmt::format("{:02}", seconds / 60));
  _stage.hud.setText(CLOCK_SECONDS, fmt::format("{:02}", seconds % 60));
  _stage.hud.setPercent(CLOCK_BAR, left * 100 / timeLimit());
}

void ExtremeRun::scoreDistance(float dt) {
  // The rate rises only with each full 1000 of distance: 2500 counts as 2 and gives 0.28 points
  // per px. At a speed of 500, a frame of 0.02 seconds then earns 2.8 points.
  const int kilometres = static_cast<int>(_world.tally.distance / 1000);
  const float rate = kilometres * POINTS_PER_PX_AND_KILOMETRE + POINTS_PER_PX;
  _world.tally.setPerformanceOffset(dt * _stage.runSpeed * rate);
}

}  // namespace run
