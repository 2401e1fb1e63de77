/*
 * Sets up the title picture, a few clouds and three buttons, then keeps adding clouds and balloons
 * on two separate timers. Touches and the Enter key both end in addButtonListener, which opens the
 * help or about overlay or changes to the game scene. Key releases count only while the shared
 * state is Menu, because the overlay sits on this layer as its child.
 */
#include "legacy/layers/MenuUI.h"

#include "legacy/LegacyLog.h"
#include "legacy/Screen.h"
#include "legacy/Timer.h"
#include "legacy/app/AppManager.h"
#include "legacy/app/GameLoading.h"
#include "legacy/layers/Overlays.h"
#include "legacy/math/MathTool.h"
#include "legacy/sprites/Drifters.h"

namespace legacy {

using namespace engine;

namespace {

constexpr Vec2 TITLE_POSITION{640, 440};
constexpr int TITLE_Z = 5;
constexpr int ABOUT_Z = 100;
constexpr int FIRST_CLOUDS = 4;
constexpr int START_BUTTON_INDEX = 1;

}  // namespace

MenuUI* MenuUI::createLayer(bool dim, bool hasLayout, std::string_view file) {
  legacyLog.debug("MenuUI::createLayer");
  return engine::create<MenuUI>(dim, hasLayout, file);
}

void MenuUI::onEnter() {
  place(this, Sprite::create("Menu/menu.jpg"), SCREEN_CENTRE);
  place(this, Sprite::create(menuImage(TITLE_IMAGE)), TITLE_POSITION, TITLE_Z);
  // These fill the sky at once, since the timer brings its first cloud only after five seconds.
  for (int i = 0; i < FIRST_CLOUDS; ++i) {
    Cloud* cloud = Cloud::create();
    place(this, cloud, {100.0f * randomRange(0, 12), Cloud::randomHeight()});
  }
  addButton(menuImage(HELP_IMAGE), {100, 100}, HELP_BUTTON);
  addButton(menuImage(START_IMAGE), {640, 100}, START_BUTTON);
  addButton(menuImage(ABOUT_IMAGE), {1180, 100}, ABOUT_BUTTON);
  // Counts in the order the buttons were added, so 0 is help, 1 is start and 2 is about.
  _selectedIndex = START_BUTTON_INDEX;

  AppManager::getInstance()->state = AppState::Menu;
  scheduleUpdate();
  // Comes last because it highlights the chosen button, which needs both the index and the filled
  // button list.
  FatherLayer::onEnter();
}

void MenuUI::update(float dt) {
  if (isDue(_cloudTimer, _cloudInterval, dt)) addChild(Cloud::create());
  // The timer starts at 9 of its 10 seconds, so the first balloon comes after about one second.
  if (isDue(_ballTimer, _ballInterval, dt)) addChild(Ball::create());
}

void MenuUI::addButtonListener(Widget* sender, TouchPhase phase) {
  FatherLayer::addButtonListener(sender, phase);
  // The base call above has to see the other phases too, for the pressed look; from here on only a
  // finished touch counts.
  if (!logWithLayoutIfEnded("button", sender, phase)) return;
  switch (sender->getTag()) {
    case HELP_BUTTON: return openAbout(/*isHelp=*/true);
    case ABOUT_BUTTON: return openAbout(/*isHelp=*/false);
    case START_BUTTON:
      return GameLoading::getInstance()->changeScene(GameLoading::GAME_SCENE, /*withLoading=*/true);
  }
}

void MenuUI::addImageListener(Widget* sender, TouchPhase phase) {
  logWithLayoutIfEnded("image", sender, phase);
}

void MenuUI::addOtherListener(Widget* sender, TouchPhase phase) {
  logWithLayoutIfEnded("other", sender, phase);
}

bool MenuUI::logWithLayoutIfEnded(std::string_view what, Widget* sender, TouchPhase phase) const {
  if (phase != TouchPhase::Ended) return false;
  legacyLog.debug("MenuUI::{}ENDED {}，{}", what, getPlistName(), sender->getName());
  return true;
}

void MenuUI::onKeyReleased(std::string_view key) {
  // The state is checked before the base call, so a release meant for the overlay does not take
  // the key lock here.
  if (AppManager::getInstance()->state == AppState::Menu) FatherLayer::onKeyReleased(key);
}

// The overlay gives the keys back when it leaves.
void MenuUI::openAbout(bool isHelp) {
  addChild(AboutUI::createLayer(isHelp), ABOUT_Z);
  setKeysEnabled(false);
}

}  // namespace legacy
