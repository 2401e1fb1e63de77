#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "core/gamemenu.h"
#include "engine/ui/Layout.h"

// Does heavy work in steps of one a frame, under a running hero and a tip, and then replaces
// itself: with the title screen after the start-up load, or with the run that it has built. One is
// made for each request.
class MyLoading : public vq::VqScene {
 public:
  static MyLoading* create(gamemenu::MenuType target) { return engine::create<MyLoading>(target); }
  bool init(gamemenu::MenuType target);

  void update(float dt) override;
  void playBGM() override;

 private:
  using VqScene::init;

  // A step is taken again in the next frame until it answers true.
  using Step = std::function<bool()>;

  // These two line up the steps of the start-up load and of a run's.
  void loadUI();
  void loadGame();
  void addStep(std::function<void()> work);

  void addRunner();
  void createRunScene();
  void leave();

  gamemenu::MenuType _target = gamemenu::MENU_LOADING;
  float _elapsed = 0;
  engine::ui::Layout _ui;
  std::deque<Step> _steps;
  engine::Handle<engine::Scene> _runScene;
  std::vector<engine::Texture*> _runTextures;  // cached for the process
};
