#pragma once

#include "data/GameMode.h"
#include "engine/scene/Scene.h"
#include "game/result/EndParameters.h"

// The result scene. It commits the run on its first frame, so one that is built and never shown
// changes nothing.
class GameEnd : public engine::Scene {
 public:
  using EndParameters = ::EndParameters;

  static GameEnd* create(const EndParameters& record, e_gameMode mode);
  virtual bool init(const EndParameters& record, e_gameMode mode);
};
