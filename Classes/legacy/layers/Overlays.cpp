/*
 * Holds the layers that cover a screen: help or about over the menu, pause and result over the
 * game. Entering one changes the shared state, which the layer below checks before it acts on
 * keys. A finished touch or the Enter key reaches onButton with the button's tag, and that either
 * removes the overlay, so that the screen below goes on, or changes the scene.
 */
#include "legacy/layers/Overlays.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "legacy/LegacyLog.h"
#include "legacy/Screen.h"
#include "legacy/app/AppManager.h"
#include "legacy/app/GameLoading.h"
#include "legacy/layers/MenuUI.h"
#include "legacy/storage/DB.h"

namespace legacy {

using namespace engine;

namespace {

constexpr Vec2 CLOSE_POSITION{1210, 650};
constexpr std::string_view CLOSE_IMAGE = "Help/but3.png";

// In both layouts the button that plays on comes fourth.
constexpr int PLAY_ON_INDEX = 3;

void setState(AppState state) {
  AppManager::getInstance()->state = state;
}

// Looks at the node itself and then down through its children, stopping at the first button found.
bool holdsButton(const Node& node) {
  if (dynamic_cast<const ui::Button*>(&node)) return true;
  return std::ranges::any_of(node.getChildren(),
                             [](const Node* child) { return holdsButton(*child); });
}

void playAgain() {
  GameLoading::getInstance()->changeScene(GameLoading::GAME_SCENE, /*withLoading=*/false);
  setState(AppState::Playing);
}

void goToMenu() {
  GameLoading::getInstance()->changeScene(GameLoading::MENU_SCENE, /*withLoading=*/true);
  setState(AppState::Menu);
}

}  // namespace

void Overlay::addButtonListener(Widget* sender, TouchPhase phase) {
  FatherLayer::addButtonListener(sender, phase);
  if (phase == TouchPhase::Ended) onButton(sender->getTag());
  logIfEnded(_logName + "::button", sender, phase);
}

void Overlay::addCloseIfButtonless(int tag) {
  const Node* layout = getLayOut();
  // A layer that was meant to have a layout, but has none or one without buttons, would leave the
  // player no way out. A layer made without a layout is left alone.
  const bool isButtonless = getIsPlist() && (!layout || !holdsButton(*layout));
  // The look-up by tag keeps a second entry from adding the button again.
  if (isButtonless && !getChildByTag(tag)) addButton(CLOSE_IMAGE, CLOSE_POSITION, tag);
}

void Overlay::addImageListener(Widget* sender, TouchPhase phase) {
  logIfEnded(_logName + "::image", sender, phase);
}

void Overlay::addOtherListener(Widget* sender, TouchPhase phase) {
  logIfEnded(_logName + "::other", sender, phase);
}

// --- AboutUI ---

AboutUI* AboutUI::createLayer(bool isHelp) {
  legacyLog.debug("AboutUI::createLayer");
  auto* layer = engine::create<AboutUI>(/*dim=*/true, /*hasLayout=*/false, MenuUI::LAYOUT);
  // Set after creation but before the layer enters, which is when the picture is chosen.
  if (layer) layer->_isHelp = isHelp;
  return layer;
}

void AboutUI::onEnter() {
  setState(AppState::About);
  legacyLog.debug("AboutUI::onEnter");
  place(this, Sprite::create(_isHelp ? "Help/help.jpg" : "Help/about.jpg"), SCREEN_CENTRE);
  // Added before the base onEnter so that it is already in the list when a button is highlighted.
  // It needs no tag, because onButton closes the overlay whatever it is given.
  addButton(CLOSE_IMAGE, CLOSE_POSITION);
  FatherLayer::onEnter();
}

void AboutUI::onExit() {
  FatherLayer::onExit();
  // The state is put back here and not in onButton, so it returns to Menu however the overlay
  // leaves.
  if (AppManager* app = AppManager::existing()) app->state = AppState::Menu;
}

void AboutUI::onButton(int) {
  removeFromParent();
}

// --- Pause ---

Pause* Pause::createLayer(bool dim, bool hasLayout, std::string_view file) {
  return engine::create<Pause>(dim, hasLayout, file);
}

void Pause::onEnter() {
  // Both this and the spare close button must precede the base onEnter, which makes the selection.
  // If the close button is the only one, the index of 3 is clamped to 0.
  _selectedIndex = PLAY_ON_INDEX;
  setState(AppState::Paused);
  legacyLog.debug("Pause::onEnter");
  addCloseIfButtonless(RESUME_BUTTON);
  FatherLayer::onEnter();
}

void Pause::onButton(int tag) {
  switch (tag) {
    case RESTART_BUTTON: return playAgain();
    case MENU_BUTTON: return goToMenu();
    // The round goes on where it stopped, since the game layer kept its score and clocks while the
    // state was Paused.
    case RESUME_BUTTON: removeFromParent(); setState(AppState::Playing);
  }
}

// --- EndUI ---

EndUI* EndUI::createLayer(bool dim, bool hasLayout, std::string_view file) {
  return engine::create<EndUI>(dim, hasLayout, file);
}

void EndUI::onEnter() {
  _selectedIndex = PLAY_ON_INDEX;
  addCloseIfButtonless(CLOSE_BUTTON);
  FatherLayer::onEnter();
  setState(AppState::Result);
  legacyLog.debug("EndUI::onEnter");
  const ui::Layout layout(getLayOut());
  // GameUI stored both numbers just before it opened this layer, so the best score already takes
  // in the round that has ended.
  layout.setText(BEST_TEXT, DB::getInstance()->getIntData(BEST_SCORE));
  layout.setText(SCORE_TEXT, DB::getInstance()->getIntData(LAST_SCORE));
}

void EndUI::onButton(int tag) {
  // The spare close button leads to the menu here, whereas in Pause it resumes the game: a
  // finished round has nothing to go back to.
  if (tag == CLOSE_BUTTON || tag == MENU_BUTTON) goToMenu();
  if (tag == AGAIN_BUTTON) playAgain();
}

}  // namespace legacy
