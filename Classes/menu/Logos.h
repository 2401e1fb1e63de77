#pragma once

#include "core/VqScene.h"

// Two spare ways into the start-up load, each by a logo on a white screen. Nothing starts them.

// Shows the logo for two seconds, and stays under the loading scene.
class VQLogoScene : public engine::Scene {
 public:
  bool init() override;
  void onEnterTransitionDidFinish() override;

  virtual void addButtonListener(engine::Node* sender, engine::TouchPhase /*type*/) {
    sender->setTouchEnabled(false);
  }

 private:
  static void showNextView(float dt);
};

// Fades the logo in and out, and gives way to the loading scene.
class MyLogo : public vq::VqScene {
 public:
  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;
  void update(float dt) override;

 private:
  float _elapsed = 0;  // runs at twice the speed of the clock
};
