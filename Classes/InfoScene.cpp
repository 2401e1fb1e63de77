/*
 * Shows the notice, asks the host to log the player in, and moves on to loading at the first touch
 * of the start button after that.
 */
#include "InfoScene.h"

#include "engine/base/HostBridge.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "menu/MyLoading.h"

using namespace engine;

bool InfoScene::init() {
  if (!Scene::init()) return false;
  const auto layout = ui::Layout::load("ui/info.json");
  layout.get("start")->setTouchListener(
      [this](Node* sender, TouchPhase type, const Touch&) { addButtonListener(sender, type); });
  addChild(layout.root(), 0, "ui");
  callHost("LoginGame");
  return true;
}

void InfoScene::addButtonListener(Node* sender, TouchPhase /*type*/) {
  // The order matters: a touch before the login must not set _hasStartedLoad, or the button would
  // stay dead.
  if (!loginSuc || std::exchange(_hasStartedLoad, true)) return;
  sender->setTouchEnabled(false);
  Director::get().runWithScene(MyLoading::create(gamemenu::MENU_LOADING));
}
