/*
 * Sways one picture by running it through a fragment shader that shifts its texels sideways over
 * time. init builds the program and the sprite that uses it, and update then feeds the shader a
 * running clock through the shared _program.
 */
#include "EffSprite/ActiveGrass.h"

#include "engine/scene/Sprite.h"

namespace legacy {

using namespace engine;

namespace {

constexpr std::string_view GRASS_IMAGE = "shader/Grass.png";

// The shift grows with height and is 0 where v is 1. Halfway up, 0.5 to the power 2.5 is about
// 0.18, so the shift peaks at 0.035 of the width, and at the top at 0.2. fract wraps texels pushed
// past an edge, and the output is always opaque.
constexpr std::string_view SWAY_SHADER = R"(
  precision mediump float;
  varying vec2 v_texCoord;
  uniform sampler2D u_texture;
  uniform float u_time;

  const float speed = 2.0;
  const float bendFactor = 0.2;

  void main() {
    float height = 1.0 - v_texCoord.y;
    float offset = pow(height, 2.5) * sin(u_time * speed) * bendFactor;
    gl_FragColor = vec4(texture2D(u_texture, fract(v_texCoord + vec2(offset, 0.0))).rgb, 1.0);
  })";

}  // namespace

bool ActiveGrassLayer::init() {
  // Checked before anything is built, so a failed init adds no child and schedules no update.
  if (!Layer::init() || !Texture::canLoad(GRASS_IMAGE)) return false;
  _program = ShaderProgram::create(ShaderProgram::PASS_THROUGH_VERTEX, SWAY_SHADER);
  _timeLocation = _program->uniformLocation("u_time");

  Sprite* grass = Sprite::create(GRASS_IMAGE);
  grass->setPosition(getContentSize().centre());
  grass->setProgram(_program);
  addChild(grass, 0, GRASS_TAG);
  scheduleUpdate();
  return true;
}

void ActiveGrassLayer::update(float dt) {
  _time += dt;
  _program->setFloat(_timeLocation, _time);
}

}  // namespace legacy
