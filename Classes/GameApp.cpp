/*
 * Ties the game to its host's life cycle. Launching sets up the director, registers the factories
 * and the grade listener, starts the services and only then runs the first scene. Going to the
 * background stops the animation and vq, and coming back restarts both and pauses a run in
 * progress. The free functions at the end are the host's ways in.
 */
#include "GameApp.h"

#include <algorithm>
#include <array>

#include "InfoScene.h"
#include "Screens.h"
#include "TipScene.h"
#include "core/MyKTPlay.h"
#include "core/Pausing.h"
#include "core/PlayClock.h"
#include "core/notice.h"
#include "core/talkdata.h"
#include "data/DataCompute.h"
#include "data/Screen.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using engine::Director;

namespace {

// The competition runs carry the name of the run whose rules they follow. The tutorial plays on.
constexpr std::array<std::string_view, 3> PAUSED_SCENES = {"Playing", "Playing_02", "Playing_04"};

void setUpDirector(Director& director) {
  // A view that already exists is kept.
  if (!director.getView()) director.setView({"My Game", SCREEN_RECT.size});
  director.setDesignResolution(SCREEN_RECT.size);
  director.setDisplayStats(false);
  director.setAnimationInterval(1.0f / 60);
}

void pauseRun(engine::Scene* scene) {
  // dynamic_cast yields null for a null scene as well, and the test of run comes first, so getName
  // is never called without a scene.
  auto* run = dynamic_cast<Pausable*>(scene);
  if (run && std::ranges::count(PAUSED_SCENES, scene->getName()) > 0) run->pauseGame();
}

}  // namespace

GameApp::~GameApp() {
  DataCompute::setTopGradeListener({});
  gamemenu::setFactories({});
}

bool GameApp::applicationDidFinishLaunching() {
  setUpDirector(Director::get());
  // Registered before the first scene runs, so that the factories are in place when a scene asks
  // for a screen.
  gamemenu::setFactories(gameFactories());
  DataCompute::setTopGradeListener(notice::announceOwnEquip);

  TipScene* tips = TipScene::create();
  vq::init();
  talkdata::init();
  MyKTPlay::init();
  MyKTPlay::recallOwnScore();
  Director::get().runWithScene(tips);
  return true;
}

void GameApp::applicationDidEnterBackground() {
  Director::get().stopAnimation();
  vq::pause();
}

void GameApp::applicationWillEnterForeground() {
  Director::get().startAnimation();
  // Pausing in the same call that restarts the animation means the player comes back to a halted
  // run.
  pauseRun(Director::get().getRunningScene());
  vq::resume();
}

std::unique_ptr<engine::Application> startApplication() {
  engine::Logger{"main"}.debug("starting the application");
  return std::make_unique<GameApp>();
}

void LoginSuc() {
  // Only raises an atomic flag; InfoScene reads it at the next touch of its button.
  InfoScene::loginSuc = true;
}

void doExitGame() {
  Director::get().end();
}
