#pragma once

#include "engine/scene/Scene.h"

// The first scene: two pictures on how to play, for two seconds each, and then the notice.
class TipScene : public engine::Scene {
 public:
  static TipScene* create() { return engine::create<TipScene>(); }

  bool init() override;
  void onEnterTransitionDidFinish() override;

 private:
  static void showNextView(float dt);
};
