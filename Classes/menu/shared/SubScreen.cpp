/*
 * Keeps the opener's callback and runs it or passes it on as screens close, detour or give way to
 * one another.
 */
#include "menu/shared/SubScreen.h"

#include "core/bindButton.h"

void SubScreen::reinit(int menuType, std::function<void()> callback) {
  VqScene::reinit(menuType, {});
  _back = std::move(callback);
}

void SubScreen::bind(engine::Node* button, std::function<void()> action) const {
  bindButton(button, [this, action = std::move(action)] {
    // Tested at each press and not when binding, so the button follows the screen's current state.
    if (!isBusy()) action();
  });
}

void SubScreen::handBack() const {
  if (const auto back = _back) back();  // a copy, since it may re-enter this screen
}

void SubScreen::closeOverlay() {
  handBack();
  removeFromParent();
}

void SubScreen::closePushed() const {
  gamemenu::popScene();
  handBack();
}

void SubScreen::detourTo(gamemenu::MenuType screen) {
  // On return the same callback is put back, so the first opener still gets its answer later.
  gamemenu::pushScene(screen, [this] { reinit(0, _back); });
}

void SubScreen::giveWayTo(gamemenu::MenuType screen) const {
  gamemenu::popScene();
  gamemenu::pushScene(screen, _back);
}
