/*
 * Plays the treasure run, a flight of 30 seconds that may end sooner if the course runs out. It
 * builds directly on the basic run scene, so init adds the pet, the flight button and the speed
 * lines itself. Each frame shows the clock, serves the input, tests for the end, flies on and then
 * prepares the next chunks.
 */
#include "game/Playing_02.h"

#include <fmt/core.h>

#include "data/SaveData.h"
#include "data/task.h"

namespace {

constexpr int CLOCK_BAR = 14811;
constexpr int CLOCK_SECONDS = 14814;
constexpr int CLOCK_HUNDREDTHS = 14817;

constexpr float RUN_SECONDS = 30;
constexpr float WARNING_AFTER = 25;

}  // namespace

Playing_02* Playing_02::create(run::RunRules rules) {
  return started(engine::make<Playing_02>(std::move(rules)));
}

bool Playing_02::init() {
  if (!RunScene::init()) return false;
  task::setTaskProgress(EVENT_TREASURE_RUNS, 1);
  task::setAchievementProgress(ACH_TREASURE_RUNS, 1);

  _stage.hero.setBonusTime(true);
  addPet();
  _stage.hud.show({run::hud::FLY_BUTTON});
  _input.bindHold(_stage.hud[run::hud::FLY_BUTTON], run::ACT_FLY_UP_ON, run::ACT_FLY_UP_OFF);
  _stage.effects.addSpeedLines(/*atAnyQuality=*/true);
  _stage.effects.showSpeedLines(true);
  addTimeWarning();
  showClock();
  // The flag is cleared as the hint is added, so later runs go without it.
  if (SaveData::_flag_rewardModeOperate) {
    SaveData::setFlag_rewardModeOperate(false);
    _stage.effects.addFlightHint();
  }
  return true;
}

void Playing_02::update(float dt) {
  if (servePauseRequest()) return;
  _timeWarning->setVisible(_stage.playTime > WARNING_AFTER);
  removePauseMenu();
  beginFrame(dt);
  showClock();
  serveInput();
  // Once the time-out has taken over, neither the flight nor the tests below run any more.
  if (_timeOut.runGameEnd()) return;
  fly(dt);
  chainChunks();
  // Running out of course and running out of time end the run through the same time-out.
  if (_stage.course.hasRunOut()) _timeOut.call();
  _world.powerUps.countDown(dt);
  if (_stage.playTime > RUN_SECONDS) _timeOut.call();
  buildAhead();
}

void Playing_02::addTimeWarning() {
  _timeWarning = engine::Armature::load("effect/Animation_timewarning.ExportJson", "time_warning");
  _timeWarning->setPosition(getContentSize().centre());
  _timeWarning->setVisible(false);
  addChild(_timeWarning, run::z::TIME_WARNING, "time_warning");
}

void Playing_02::showClock() {
  const float left = std::max(RUN_SECONDS - _stage.playTime, 0.0f);
  _stage.hud.setText(CLOCK_SECONDS, static_cast<int>(left));
  // With 12.25 seconds left the product is 1225, whose last two digits are the hundredths, 25. The
  // other text shows the 12.
  _stage.hud.setText(CLOCK_HUNDREDTHS, fmt::format("{:02}", static_cast<int>(left * 100) % 100));
  _stage.hud.setPercent(CLOCK_BAR, left * 100 / RUN_SECONDS);
}

void Playing_02::fly(float dt) {
  const run::PowerUps& powerUps = _world.powerUps;
  // The speed is settled before anything moves, so the whole frame uses the same one.
  _stage.runSpeed = powerUps.isSprinting() ? powerUps.sprintSpeed() : _stage.rules.baseSpeed;
  _world.scroll(dt);
  _world.moves.runHero(dt);
  _world.pickups.collectItems(dt);
  _world.pickups.collectCoins(dt);
  _world.addDistance(dt);
}

// The result shows the hero that was chosen, whichever figure has flown for it.
void Playing_02::completeRecord(EndParameters& record) {
  record.hero = SaveData::_selectHero;
}
