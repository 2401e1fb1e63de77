#pragma once

#include "engine/gfx/Renderer.h"
#include "engine/gfx/ShaderProgram.h"
#include "engine/scene/Node.h"

namespace legacy {

// Covers the screen, and redraws whatever was drawn before it as if under rippling water.
class WaterWave : public engine::Node {
 public:
  // The picture is only what the snapshots overwrite. Null when it cannot be loaded.
  static WaterWave* Create(std::string_view file);
  bool initWithVertex(std::string_view file, std::string_view vertexSource,
                      std::string_view fragmentSource);

  void update(float dt) override { _time += dt; }

 protected:
  void draw(engine::Renderer& renderer, const engine::Brush& brush) override;

 private:
  void initShader(std::string_view vertexSource, std::string_view fragmentSource);
  void onDraw(engine::Renderer& renderer, const engine::Brush& brush);

  engine::Handle<engine::ShaderProgram> _program;
  engine::Handle<engine::Texture> _snapshot;
  int _resolutionLocation = 0;
  int _timeLocation = 0;
  int _tex0Location = 0;
  float _time = 0;
};

}  // namespace legacy
