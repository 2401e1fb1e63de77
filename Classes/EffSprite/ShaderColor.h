#pragma once

#include "engine/scene/Sprite.h"

namespace legacy {

// A sprite whose hue is rotated, and may cycle by itself.
class ShaderColor : public engine::Sprite {
 public:
  // Null when the picture cannot be loaded.
  static ShaderColor* create(std::string_view file, bool animate);
  void initWithTexture(const engine::SpriteFrame* frame);

  float getHue() const { return _hue; }
  void setHue(float radians);

  void update(float dt) override;

 protected:
  void draw(engine::Renderer& renderer, const engine::Brush& brush) override;

 private:
  void setupDefaultSettings() { _hue = 0; }
  void initShader();
  void getUniformLocations();
  void updateColor();
  void updateColorMatrix();
  void updateAlpha();
  float alpha() const { return _displayedOpacity / 255.0f; }

  int _hueLocation = 0;
  int _alphaLocation = 0;
  float _hue = 0;
  int _displayedOpacity = 255;  // with what its ancestors pass on
};

}  // namespace legacy
