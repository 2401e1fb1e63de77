/*
 * Switches between scenes, either at once or by way of a loading screen. With loading,
 * `changeScene` puts this screen on stage, and the first `update` makes the next scene and starts
 * its load. The load's callback sets `_progress`, `_shown` follows it frame by frame, and the fade
 * to the next scene starts when the load is done and the display has reached 100.
 */
#include "legacy/app/GameLoading.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "legacy/LegacyLog.h"
#include "legacy/Screen.h"
#include "legacy/app/Scenes.h"

namespace legacy {

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr int COMPLETE = 100;
constexpr Vec2 CAPTION_POSITION{640, 490};
constexpr Vec2 PERCENT_POSITION{640, 290};
constexpr std::string_view DIGITS = "Loading/load3.png";
constexpr Size DIGIT_SIZE{44, 40};

}  // namespace

Handle<GameLoading> GameLoading::_shareLoading;

GameLoading* GameLoading::getInstance() {
  if (!_shareLoading) _shareLoading = engine::create<GameLoading>();
  return _shareLoading;
}

void GameLoading::changeScene(Target target, bool withLoading) {
  _progress = _shown = 1;
  _lastTarget = std::exchange(_target, target);
  _loadingDone = false;
  if (withLoading) return Director::get().replaceSceneWithFade(this, FADE_SECONDS);
  initScene();
  // The exchange empties `_nextScene`, so this object does not hold on to a scene it has handed
  // over. For `NO_SCENE` nothing was made and the current scene stays.
  if (_nextScene) Director::get().replaceScene(std::exchange(_nextScene, nullptr));
}

void GameLoading::initScene() {
  if (_target == MENU_SCENE) _nextScene = MenuScene::create();
  if (_target == GAME_SCENE) _nextScene = GameScene::create();
}

void GameLoading::onEnter() {
  Scene::onEnter();
  place(this, Sprite::create("Loading/load.jpg"), SCREEN_CENTRE);
  place(this, Sprite::create("Loading/load2.png"), CAPTION_POSITION);
  place(this, Sprite::create("Loading/load1.png"), SCREEN_CENTRE);

  _bar = place(this, make<ui::Bar>(), SCREEN_CENTRE);
  _bar->setImage("Loading/load0.png");
  _bar->setPercent(0);

  place(this, Sprite::create("Loading/load4.png"), PERCENT_POSITION)->setAnchorPoint({0, 0.5f});
  frames::addCharacterMap(DIGITS, DIGIT_SIZE, '0');
  _percentText = place(this, make<ui::NumberLabel>(), PERCENT_POSITION);
  // The number's right edge meets the left edge of the picture at the same point, so more digits
  // grow to the left.
  _percentText->setAnchorPoint({1, 0.5f});
  _percentText->setStyle({std::string(DIGITS)});
  _percentText->setString("0");
  scheduleUpdate();
}

void GameLoading::onExit() {
  unscheduleUpdate();
  _nextScene = nullptr;
  // Gives up the shared handle, so the next `getInstance` starts with a fresh screen.
  if (_shareLoading == this) destory();
  removeAllChildren();
  Scene::onExit();
}

void GameLoading::update(float) {
  if (!_nextScene) {
    startLoading();
  } else if (_loadingDone && _shown >= COMPLETE) {
    // Cleared so that the fade starts only once.
    _loadingDone = false;
    stopAllActions();
    unscheduleUpdate();
    Director::get().replaceSceneWithFade(_nextScene, FADE_SECONDS);
  }
  showProgress();
}

void GameLoading::startLoading() {
  initScene();
  // Without a target there is no scene to load, and `update` tries again on the next frame.
  if (!_nextScene) return;
  // The background work may outlast this screen.
  _nextScene->loadViewData([](int percent) {
    if (!_shareLoading) return;
    _shareLoading->_progress = percent;
    _shareLoading->_loadingDone = percent == COMPLETE;
  });
}

void GameLoading::showProgress() {
  // A jump from 1 to 60 takes 59 frames to show. The first report can be 0 while 1 is shown; the
  // display then waits and does not run backwards.
  if (_shown < _progress) ++_shown;
  _percentText->setString(std::to_string(_shown));
  _bar->setPercent(_shown);
  legacyLog.debug("Loading...{}", _shown);
}

}  // namespace legacy
