/*
 * Defines the logo, menu and game scenes. The logo starts the music and, after a pause, asks
 * `GameLoading` for the menu. The other two name their files in `init`, which `GameLoading` loads
 * before it brings the scene on stage, and add their layer in `onEnter`, when those files are
 * ready.
 */
#include "legacy/app/Scenes.h"

#include "engine/scene/Sprite.h"
#include "legacy/LegacyLog.h"
#include "legacy/Screen.h"
#include "legacy/app/AppManager.h"
#include "legacy/app/GameLoading.h"
#include "legacy/layers/GameUI.h"
#include "legacy/layers/MenuUI.h"
#include "legacy/sprites/Drifters.h"

namespace legacy {

using namespace engine;

constexpr float LOGO_SECONDS = 2;
constexpr float FULL_VOLUME = 100;

bool LogoScene::init() {
  if (!Scene::init()) return false;
  place(this, Sprite::create("logo.jpg"), SCREEN_CENTRE);
  SoundManager& sound = AppManager::getInstance()->soundManager;
  sound.setVoice(SoundManager::MUSIC_VOICE, FULL_VOLUME);
  sound.setVoice(SoundManager::EFFECTS_VOICE, FULL_VOLUME);
  sound.playMusic("gamebg", /*loop=*/true);
  return true;
}

LogoScene::~LogoScene() {
  // Asks for the existing screen only, so that tearing down the logo never makes a new one.
  if (GameLoading* loading = GameLoading::existing()) loading->scheduleUpdate();
}

void LogoScene::onEnterTransitionDidFinish() {
  Scene::onEnterTransitionDidFinish();
  // Counted from the end of the transition, so a fade in does not shorten the two seconds.
  scheduleOnce(showNextView, LOGO_SECONDS);
}

void LogoScene::showNextView(float) {
  GameLoading::getInstance()->changeScene(GameLoading::MENU_SCENE, /*withLoading=*/true);
}

MenuScene::MenuScene() {
  legacyLog.debug("MenuScene 构造函数");
}

bool MenuScene::init() {
  if (!FatherScene::init()) return false;
  // Filled here because the load starts before `onEnter`. `FatherScene::onExit` empties the list
  // again, so a scene that has left the stage needs `init` before another load.
  _resList = {"Menu/menu.jpg", "Help/about.jpg", "Help/help.jpg", "Help/but3.png"};
  for (int number = 0; number < MENU_IMAGE_COUNT; ++number) _resList.push_back(menuImage(number));
  return true;
}

void MenuScene::onEnter() {
  FatherScene::onEnter();
  addChild(MenuUI::createLayer(/*dim=*/false, /*hasLayout=*/false, MenuUI::LAYOUT));
  legacyLog.debug("MenuScene");
}

bool GameScene::init() {
  if (!FatherScene::init()) return false;
  // The list is worked through in order: the images load in the background first, and the sheets
  // that follow are added at once.
  _resList = {"Game/bgimg0.jpg",   "Game/bodyimg.png",  "Game/bottom.png",     "Game/effimg.png",
              "Game/gameui.png",   "Game/tail0.png",    "Game/tail1.png",      "Game/tail2.png",
              "Pause/bgimg0.jpg",  "Pause/endnum.png",  "Pause/pauseimg.png",  "Game/bodyimg.plist",
              "Game/effimg.plist", "Game/gameui.plist", "Pause/pauseimg.plist"};
  return true;
}

void GameScene::onEnter() {
  FatherScene::onEnter();
  addChild(GameUI::createLayer(/*dim=*/true, /*hasLayout=*/true, "Game/GameUI.csb"));
}

}  // namespace legacy
