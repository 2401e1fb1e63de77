#pragma once

#include "engine/ui/Bar.h"
#include "engine/ui/NumberLabel.h"
#include "legacy/app/FatherScene.h"

namespace legacy {

// The screen between two scenes: it makes the next one, shows how far its files have loaded, and
// fades over to it. The shared instance lives until it leaves the stage.
class GameLoading : public engine::Scene {
 public:
  enum Target { NO_SCENE = -1, MENU_SCENE, GAME_SCENE };

  static GameLoading* getInstance();
  static GameLoading* existing() { return _shareLoading; }
  static void destory() { _shareLoading = nullptr; }

  // Without loading, the new scene comes at once and this one is never shown.
  void changeScene(Target target, bool withLoading);

  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

 private:
  void initScene();
  void startLoading();
  void showProgress();

  static engine::Handle<GameLoading> _shareLoading;

  bool _loadingDone = false;
  int _progress = 0;  // percent loaded
  int _shown = 0;     // percent on the screen, which follows by one a frame
  Target _target = NO_SCENE;
  Target _lastTarget = NO_SCENE;
  engine::ui::Bar* _bar = nullptr;
  engine::ui::NumberLabel* _percentText = nullptr;
  engine::Handle<FatherScene> _nextScene;
};

}  // namespace legacy
