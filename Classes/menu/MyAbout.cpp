/*
 * Loads the layout and ties its close button to taking this screen off the one below.
 */
#include "menu/MyAbout.h"

#include "core/bindButton.h"
#include "engine/ui/Layout.h"

namespace {

constexpr int TAG_CLOSE = 26;

}  // namespace

bool MyAbout::init() {
  if (!VqScene::init()) return false;
  const auto ui = engine::ui::Layout::load("ui/About_Ui_1.json");
  bindButton(ui.get(TAG_CLOSE), [this] { removeFromParent(); });
  addChild(ui.root(), 1);
  return true;
}
