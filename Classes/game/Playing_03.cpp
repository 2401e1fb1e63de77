/*
 * Plays the tutorial run with a fixed beginner as its hero. Time is fed in as short steps, and in
 * each the lessons may stop the world until the player has done what they ask. Jump and rope
 * presses therefore go to the lessons first.
 */
#include "game/Playing_03.h"

#include "data/Roster.h"
#include "data/SaveData.h"

namespace {

constexpr run::Runner BEGINNER{HERO_YEHAOGE, 0};
constexpr float LONGEST_STEP = 0.02f;

}  // namespace

Playing_03* Playing_03::create(run::RunRules rules) {
  return started(engine::make<Playing_03>(std::move(rules)));
}

engine::Scene* Playing_03::createScene() {
  engine::Scene* scene = engine::Scene::create();
  scene->addChild(create());
  return scene;
}

Playing_03::Playing_03(run::RunRules rules) : RunScene(std::move(rules), BEGINNER) {}

bool Playing_03::init() {
  if (!RunScene::init()) return false;
  _stage.runSpeed = _stage.rules.baseSpeed;
  _world.moves.addShadow();
  _stage.hud.addGaugeGlitter();
  _stage.hud.setVisible(_stage.rules.hud.pauseButton, SaveData::_isTeaching);
  _lessons.markLessonPoints();
  return true;
}

// The lessons' jumps must land at any frame rate, so a long frame is cut up, its remainder first.
void Playing_03::update(float dt) {
  removePauseMenu();
  int fullSteps = 0;
  // A frame of 0.05 seconds leaves 0.01 and counts two full steps, so three steps are played. One
  // of exactly 0.02 is not cut.
  for (; dt > LONGEST_STEP; dt -= LONGEST_STEP) ++fullSteps;
  step(dt);
  while (fullSteps-- > 0) step(LONGEST_STEP);
}

void Playing_03::step(float dt) {
  beginFrame(dt);
  serveInput();
  // The input is served before this, so a press can still reach the lesson while the world stands
  // still.
  if (_lessons.isTeaching()) return _lessons.standStill();
  _world.hook.serveRequests();
  _world.scroll(dt);
  _world.hook.update(dt);
  _world.moves.runHero(dt);
  _lessons.passLessonPoints();
  _world.moves.meetRoads(dt);
  _world.pickups.collectCoins(dt);
  _world.addDistance(dt);
}

void Playing_03::serve(buttonAct act) {
  switch (act) {
    case run::ACT_JUMP: return _lessons.onJumpPressed();
    case run::ACT_ROPE_PRESS: return _lessons.onRopePressed();
    case run::ACT_ROPE_RELEASE: return _lessons.onRopeReleased();
    default: return RunScene::serve(act);
  }
}
