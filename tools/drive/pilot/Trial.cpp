/*
 * Lets an autopilot run one chunk with the rules' help taken away and reports how it went.
 * `withoutHelp` edits a copy of the rules, `createRun` picks the scene by the chunk's name, and
 * `crossChunk` steps the driver, judges the stage and only then lets the pilot touch. A mishap
 * ends the trial at once, while a close call is only noted.
 */
#include "tools/drive/pilot/Trial.h"

#include <fmt/core.h>

#include <limits>

#include "engine/scene/Director.h"
#include "game/Playing_04_competition.h"
#include "game/Playing_competition.h"
#include "tools/drive/pilot/Autopilot.h"

namespace drive {
namespace {

constexpr float CELL = 30;
constexpr std::string_view EXTREME_FAMILY = "Windmap";

run::RunRules withoutHelp(run::RunRules rules, const Trial& trial) {
  rules.chunks = run::FixedChunks({trial.chunk, trial.chunk});
  rules.perks = 0;
  rules.baseSpeed = rules.rushSpeed = trial.speed;
  // A single level up to the highest possible `int`, so that no further level changes the speed on
  // the way.
  rules.speedLevels = {{trial.speed, std::numeric_limits<int>::max()}};
  rules.gaugePerCoin = 0;
  rules.workingItems.clear();
  if (!trial.takesDoors) rules.doors = run::Doors::Never;
  return rules;
}

// The competition's scenes take no bought items and show no help.
run::RunScene* createRun(const Trial& trial) {
  if (trial.chunk.find(EXTREME_FAMILY) != std::string::npos) {
    return Playing_04_competition::create(withoutHelp(run::extremeRules(), trial));
  }
  return Playing_competition::create(withoutHelp(run::classicRules(), trial));
}

const char* mishapOf(const run::Stage& stage) {
  if (stage.hero.hurtTime >= 0) return "hurt";
  if (stage.hero.getPositionX() < motion::HOME_X) return "stopped";
  return stage.isDead ? "fallen" : nullptr;
}

}  // namespace

std::string crossChunk(Driver& driver, const Trial& trial) {
  if (!driver.isLaunched()) throw Failure("the game is not launched");
  if (trial.speed <= 0) throw Failure("the speed must be above 0");
  const engine::Handle<run::RunScene> scene = createRun(trial);
  const run::Stage& stage = scene->world().stage;
  // He must start no further left than this, as `mishapOf` would take that for a stop.
  stage.hero.setPositionX(motion::HOME_X);
  engine::Director::get().replaceScene(scene);

  Autopilot pilot(driver);
  std::string verdict = "clear";
  const auto here = [&](std::string_view what) {
    // With `mapX` 3600 px below `HOME_X`, this is cell 120.
    return fmt::format("{} at cell {:.0f}", what, (motion::HOME_X - stage.course.mapX()) / CELL);
  };
  for (driver.step(); stage.course.chunksPassed() == 1; driver.step()) {
    if (const char* mishap = mishapOf(stage)) return here(mishap);
    // Only the first close call is kept, but a later mishap still replaces it.
    if (pilot.isCloseCall() && verdict == "clear") verdict = here("close call");
    pilot.touch();
  }
  return verdict;
}

}  // namespace drive
