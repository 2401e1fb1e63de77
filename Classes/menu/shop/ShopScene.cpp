#include "menu/shop/ShopScene.h"

#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "menu/shared/TopBar.h"

namespace {

constexpr int CLOSE_BUTTON = 1256;

}  // namespace

void ShopScene::loadLayout(std::string_view path) {
  _ui = engine::ui::Layout::load(path);
  addChild(_ui.root(), 0, "ui");
  bindButton(_ui.get(CLOSE_BUTTON), [this] {
    gamemenu::popScene();
    if (const auto back = _back) back();  // a copy, since it may re-enter this screen
  });
}

void ShopScene::reinit(int menuType, std::function<void()> callback) {
  VqScene::reinit(menuType, {});
  _back = std::move(callback);
  reset();
  update(0);
  scheduleUpdate();
}

void ShopScene::refreshTopBar() const {
  TopBar{}.refresh(_ui);
}
