/*
 * Loads the title layout and puts it on the scene, with a start button that leads to the main
 * menu.
 */
#include "menu/MyOpen.h"

#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "engine/ui/Layout.h"

namespace {

constexpr int TAG_START = 3;

}  // namespace

bool MyOpen::init() {
  if (!VqScene::init()) return false;
  const auto ui = engine::ui::Layout::load("publish/Scene_open.json");
  bindButton(ui.get(TAG_START), [] { gamemenu::replaceScene(gamemenu::MENU_MAIN); });
  addChild(ui.root());
  return true;
}
