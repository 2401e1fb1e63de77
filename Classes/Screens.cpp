#include "Screens.h"

#include "menu/MyLoading.h"

using namespace gamemenu;

Factories gameFactories() {
  Factories all;
  all.loading = MyLoading::create;

  // Menu screens, a line each: all.screens[MENU_TITLE] = MyOpen::create;

  // Run scenes, a line each: all.runs[RunScene::Classic] = Playing::createScene;

  // What the load before a run prepares: all.warmUpResult, all.resetCoins, all.warmUpPause.
  return all;
}
