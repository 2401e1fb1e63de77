/*
 * Loads a shop's layout and, at each visit, clears the last one's leftovers before starting the
 * updates.
 */
#include "menu/shop/ShopScene.h"

#include "menu/shared/TopBar.h"

namespace {

constexpr int CLOSE_BUTTON = 1256;

}  // namespace

void ShopScene::loadLayout(std::string_view path) {
  _ui = engine::ui::Layout::load(path);
  addChild(_ui.root(), 0, "ui");
  bind(_ui.get(CLOSE_BUTTON), [this] { closePushed(); });
}

void ShopScene::reinit(int menuType, std::function<void()> callback) {
  SubScreen::reinit(menuType, std::move(callback));
  reset();
  // Fills the screen at once instead of waiting for the first scheduled frame.
  update(0);
  scheduleUpdate();
}

void ShopScene::refreshTopBar() const {
  TopBar{}.refresh(_ui);
}
