#pragma once

#include <memory>

#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "legacy/Screen.h"
#include "legacy/app/AppManager.h"
#include "legacy/app/Scenes.h"
#include "legacy/layers/GameUI.h"

namespace host {

// The gold-catching template as an application: runs its logo scene, and forwards pause, resume and
// destroy to its manager.
class GoldCatcher : public engine::Application {
 public:
  static std::unique_ptr<Application> start() { return std::make_unique<GoldCatcher>(); }

  ~GoldCatcher() override { legacy::AppManager::getInstance()->onDestory(); }

  bool applicationDidFinishLaunching() override {
    engine::Director& director = engine::Director::get();
    director.setView({"Gold Catcher", legacy::SCREEN});
    director.setDesignResolution(legacy::SCREEN);
    director.runWithScene(legacy::LogoScene::create());
    return true;
  }

  void applicationDidEnterBackground() override {
    engine::Director::get().stopAnimation();
    legacy::AppManager::getInstance()->onPause();
    // The release of an arrow key that is held now will go to another window.
    if (auto* game = legacy::GameUI::getGameUI()) game->body()->setDirection(legacy::Body::STILL);
  }

  void applicationWillEnterForeground() override {
    engine::Director::get().startAnimation();
    legacy::AppManager::getInstance()->onResume();
  }
};

}  // namespace host
