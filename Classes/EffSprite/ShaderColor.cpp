/*
 * Draws a sprite through a shader fed with a hue matrix and an opacity. create leads through
 * initWithTexture to initShader, which uploads both values. After that setHue refreshes the
 * matrix, and draw refreshes both when the opacity changes, because the matrix contains the
 * opacity too.
 */
#include "EffSprite/ShaderColor.h"

#include "EffSprite/ColorMatrix.h"

namespace legacy {

using namespace engine;

// In radians, so a full turn of the hue takes about 63 updates. The elapsed time is ignored, and
// the speed follows the frame rate.
constexpr double HUE_STEP = 0.1;  // a frame
constexpr double LARGEST_HUE = 360;

ShaderColor* ShaderColor::create(std::string_view file, bool animate) {
  if (!Texture::canLoad(file)) return nullptr;
  ShaderColor* sprite = make<ShaderColor>();
  sprite->initWithTexture(frames::ofFile(file));
  if (animate) sprite->scheduleUpdate();
  return sprite;
}

void ShaderColor::initWithTexture(const SpriteFrame* frame) {
  setSpriteFrame(frame);
  // Must precede initShader, which already uploads a matrix made from _hue.
  setupDefaultSettings();
  initShader();
}

void ShaderColor::initShader() {
  setProgram(ShaderProgram::createWithFiles("shader/hueChange.vsh", "shader/hueChange.fsh"));
  // The locations belong to the program just set, and updateColor writes through them, so these
  // three steps keep their order.
  getUniformLocations();
  updateColor();
}

void ShaderColor::getUniformLocations() {
  _hueLocation = getProgram()->uniformLocation("u_hue");
  _alphaLocation = getProgram()->uniformLocation("u_alpha");
}

void ShaderColor::setHue(float radians) {
  _hue = radians;
  updateColorMatrix();
}

void ShaderColor::update(float) {
  const double hue = _hue + HUE_STEP;
  setHue(hue > LARGEST_HUE ? 0 : hue);
}

void ShaderColor::draw(Renderer& renderer, const Brush& brush) {
  // exchange stores the new opacity and returns the old one, so the uniforms are uploaded only on
  // a change, and before the sprite is drawn with them.
  if (std::exchange(_displayedOpacity, brush.tint.a) != brush.tint.a) updateColor();
  Sprite::draw(renderer, brush);
}

void ShaderColor::updateColor() {
  updateColorMatrix();
  updateAlpha();
}

void ShaderColor::updateColorMatrix() {
  // Scaling the matrix yields premultiplied colour: at an opacity of 51, alpha is 0.2 and each
  // element shrinks to a fifth.
  getProgram()->setMat3(_hueLocation, premultiplyAlpha(hueMatrix(_hue), alpha()));
}

void ShaderColor::updateAlpha() {
  getProgram()->setFloat(_alphaLocation, alpha());
}

}  // namespace legacy
