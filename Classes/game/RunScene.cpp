/*
 * Supplies the frame steps that the run scenes put in order in their own updates. Button presses
 * and pause requests are only noted when they arrive, and take effect when the frame serves them.
 * beginFrame stamps the time that buildAhead measures against, so it has to run earlier in the
 * same frame. A run leaves through endRun, which builds the record and replaces the scene.
 */
#include "game/RunScene.h"

#include "data/LocalTime.h"
#include "data/Random.h"
#include "engine/scene/Director.h"
#include "game/GameEnd.h"

namespace run {
namespace {

constexpr Banner START{"publish/Animation_Start.ExportJson", "start"};
constexpr float START_BANNER_AFTER = 0.5f;
constexpr int64_t BUILD_BUDGET_MILLIS = 4;

}  // namespace

RunScene::RunScene(RunRules rules, Runner runner)
    : _world(*this, std::move(rules), runner), _pauseMenu(MyPause::create(_stage.rules.mode)) {
  InputQueue::onPress(_stage.hud[_stage.rules.hud.pauseButton], [this] { onPauseButton(); });
}

// The tutorial is the one child of a plain scene.
RunScene* RunScene::running() {
  engine::Scene* scene = engine::Director::get().getRunningScene();
  if (auto* runScene = dynamic_cast<RunScene*>(scene)) return runScene;
  if (!scene || scene->getChildren().empty()) return nullptr;
  return dynamic_cast<RunScene*>(scene->getChildren().front().get());
}

bool RunScene::init() {
  if (!Scene::init()) return false;
  _stage.course.start();
  _stage.backdrop.showCourseBackground();
  scheduleUpdate();
  return true;
}

void RunScene::addPet() {
  _pet = MyPet::create();
  if (_pet) addChild(_pet, z::PET, "pet");
}

bool RunScene::servePauseRequest() {
  // The request is cleared before the panel is tried, so it is answered once even if addPauseMenu
  // declines.
  if (!std::exchange(_pauseRequested, false)) return false;
  addPauseMenu();
  return true;
}

void RunScene::onPauseButton() {
  if (mayPause()) _input.push(ACT_PAUSE);
}

void RunScene::addPauseMenu() {
  // mayPause is asked again because the answer can change between the press and this frame.
  if (!mayPause() || _pauseMenu->getParent()) return;
  // The tree is paused before the panel joins it, so the panel is not among the nodes paused here.
  pauseTree(this);
  _pauseMenu->reinit();
  addChild(_pauseMenu, _stage.rules.pauseZOrder, "pause");
}

void RunScene::removePauseMenu() {
  if (_pauseMenu->getParent()) _pauseMenu->removeFromParent();
}

void RunScene::beginFrame(float dt) {
  _frameStartMillis = getNowMillis();
  if (std::exchange(_firstFrame, false)) startMusic();
  sound::playSE(_world.powerUps.takeHeldSound());
  showStartBanner();
  _stage.playTime += dt;
  if (_pet) _pet->run(dt);
  _world.moves.rememberHero();
}

void RunScene::startMusic() {
  sound::playBGM(randomFloat() > 0.5f ? sound::BGM_GAME_01 : sound::BGM_GAME_02);
}

void RunScene::showStartBanner() {
  // The clock is read before this frame's dt is added: with frames of 0.2 s the banner comes in
  // the fourth, which begins at 0.6.
  if (_stage.startShown || _stage.playTime <= START_BANNER_AFTER) return;
  _stage.startShown = true;
  _stage.effects.showBanner(START);
}

void RunScene::serveInput() {
  if (const auto act = _input.take()) serve(*act);
}

void RunScene::serve(buttonAct act) {
  switch (act) {
    case ACT_PAUSE: return addPauseMenu();
    case ACT_JUMP: return _world.moves.jump();
    case ACT_ROPE_PRESS: return _world.moves.pressRope();
    case ACT_ROPE_RELEASE: return _world.moves.releaseRope();
    case ACT_FLY_UP_ON: return _world.moves.setFlyUp(true);
    case ACT_FLY_UP_OFF: return _world.moves.setFlyUp(false);
    default: return;
  }
}

void RunScene::chainChunks() {
  if (!_stage.course.isAtSeam()) return;
  _stage.course.advance(_stage.playTime);
  _stage.backdrop.showCourseBackground();
}

void RunScene::buildAhead() {
  // A frame that has already used 5 ms builds nothing; one at exactly 4 still does.
  if (getNowMillis() - _frameStartMillis <= BUILD_BUDGET_MILLIS) _stage.course.loadMap();
}

void RunScene::endRun() {
  // The flag is set first, so a second call neither reports progress nor replaces the scene again.
  if (std::exchange(_hasEnded, true)) return;
  EndParameters record = _world.tally.record();
  completeRecord(record);
  engine::Director::get().replaceScene(GameEnd::create(record, _stage.rules.mode));
  reportProgress();
}

std::function<void()> RunScene::runEnder() {
  // The callback holds a bare pointer to the scene and must not outlive it.
  return [this] { endRun(); };
}

}  // namespace run
