#pragma once

#include "legacy/app/FatherScene.h"

namespace legacy {

// The first scene: shows the logo, starts the music, and goes on to the menu.
class LogoScene : public engine::Scene {
 public:
  static LogoScene* create() { return engine::create<LogoScene>(); }
  ~LogoScene() override;

  bool init() override;
  void onEnterTransitionDidFinish() override;

 private:
  static void showNextView(float);
};

class MenuScene : public FatherScene {
 public:
  static MenuScene* create() { return engine::create<MenuScene>(); }
  MenuScene();

  bool init() override;
  void onEnter() override;

  void setWhichView(int view) { _whichView = view; }

 private:
  int _whichView = 0;
};

class GameScene : public FatherScene {
 public:
  static GameScene* create() { return engine::create<GameScene>(); }

  bool init() override;
  void onEnter() override;
};

}  // namespace legacy
