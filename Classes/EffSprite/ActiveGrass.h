#pragma once

#include "engine/gfx/ShaderProgram.h"
#include "engine/scene/Layer.h"

namespace legacy {

// Grass that sways in the wind.
class ActiveGrassLayer : public engine::Layer {
 public:
  static constexpr int GRASS_TAG = 10001;

  bool init() override;
  void update(float dt) override;

 private:
  engine::Handle<engine::ShaderProgram> _program;
  int _timeLocation = 0;
  float _time = 0;
};

}  // namespace legacy
