/*
 * Copies the frame drawn so far into a texture and draws it back through a rippling shader. Create
 * and initWithVertex prepare the program, the texture and the size; update advances the clock;
 * draw sets the uniforms and lets onDraw copy and repaint. Only what is drawn before this node
 * gets the ripples, so its place in the drawing order matters.
 */
#include "EffSprite/WaterWave.h"

#include <GLES2/gl2.h>

#include "engine/gfx/Shader.h"
#include "engine/scene/Director.h"

namespace legacy {

using namespace engine;

namespace {

// col adds eight waves whose directions are a seventh of a turn apart, so the last repeats the
// first, and its closing cosine keeps the height within -1 and 1. Two heights differ by at most 2,
// and emboss / delta is 0.01, so the slope moves a texel by at most 0.02 of the screen. Brightness
// then peaks at 1 + 0.02 * 0.02 * 200 = 1.08. Where both slopes exceed 0.012 the glare raises it
// to a power of up to 0.008 * 0.008 * 80000 = 5.12, or about 1.48.
constexpr std::string_view RIPPLE_SHADER = R"(
  precision highp float;
  uniform sampler2D tex0;
  uniform float time;
  uniform vec2 resolution;

  const float PI = 3.14159265;
  const float speed = 0.2;
  const float speed_x = 0.3;
  const float speed_y = 0.3;
  const float emboss = 0.3;
  const float intensity = 2.4;
  const int steps = 8;
  const float frequency = 4.0;
  const int angle = 7;
  const float delta = 30.0;
  const float intence = 200.0;
  const float reflectionCutOff = 0.012;
  const float reflectionIntence = 80000.0;

  // The height of the water: a sum of plane waves.
  float col(vec2 place) {
    float sum = 0.0;
    for (int i = 0; i < steps; ++i) {
      float theta = float(i) * 2.0 * PI / float(angle);
      vec2 moved = place + time * vec2(cos(theta) * speed + speed_x, speed_y - sin(theta) * speed);
      sum += cos((moved.x * cos(theta) - moved.y * sin(theta)) * frequency) * intensity;
    }
    return cos(sum);
  }

  void main() {
    vec2 p = gl_FragCoord.xy / resolution;
    float height = col(p);
    vec2 slope = emboss / delta * vec2(height - col(p + vec2(resolution.x / delta, 0.0)),
                                       height - col(p + vec2(0.0, resolution.y / delta)));
    float brightness = 1.0 + slope.x * slope.y * intence;
    vec2 glare = slope - reflectionCutOff;
    if (glare.x > 0.0 && glare.y > 0.0) {
      brightness = pow(brightness, glare.x * glare.y * reflectionIntence);
    }
    gl_FragColor = texture2D(tex0, p + slope) * brightness;
  })";

}  // namespace

WaterWave* WaterWave::Create(std::string_view file) {
  WaterWave* wave = make<WaterWave>();
  return wave->initWithVertex(file, ShaderProgram::PASS_THROUGH_VERTEX, RIPPLE_SHADER) ? wave
                                                                                       : nullptr;
}

bool WaterWave::initWithVertex(std::string_view file, std::string_view vertexSource,
                               std::string_view fragmentSource) {
  initShader(vertexSource, fragmentSource);
  if (!Texture::canLoad(file)) return false;
  // A texture of its own: the cached one may be in use as a picture.
  const Texture* picture = Texture::load(file);
  // Its first size hardly matters, as each copy in onDraw gives the texture new storage at the
  // renderer's pixel size.
  _snapshot = make<Texture>(picture->width(), picture->height());
  // onDraw fills this size, so it has to match the whole design area.
  setContentSize(Director::get().getDesignResolution());
  scheduleUpdate();
  return true;
}

void WaterWave::initShader(std::string_view vertexSource, std::string_view fragmentSource) {
  _program = ShaderProgram::create(vertexSource, fragmentSource);
  _resolutionLocation = _program->uniformLocation("resolution");
  _timeLocation = _program->uniformLocation("time");
  _tex0Location = _program->uniformLocation("tex0");
}

void WaterWave::draw(Renderer& renderer, const Brush& brush) {
  // Measured in pixels because the shader divides gl_FragCoord by it: at 960 wide, pixel 480 gives
  // 0.5. Reading it for each draw follows a change of size.
  const Vec2 resolution{static_cast<float>(renderer.pixelWidth()),
                        static_cast<float>(renderer.pixelHeight())};
  _program->setVec2(_resolutionLocation, {&resolution, 1});
  // 0 is a texture unit, not the name of a texture.
  _program->setSampler(_tex0Location, 0);
  _program->setFloat(_timeLocation, _time);
  renderer.drawWith(*_program, [&] { onDraw(renderer, brush); });
}

void WaterWave::onDraw(Renderer& renderer, const Brush& brush) {
  // The copy goes into whichever texture is bound, so this comes first. The snapshot is needed
  // because a shader cannot reliably sample the surface it is drawing to.
  glBindTexture(GL_TEXTURE_2D, _snapshot->glName());
  // A window need not have an alpha channel to copy.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, renderer.pixelWidth(), renderer.pixelHeight(),
                   0);
  // The copy returns no result, so a failure shows only in GL's error state. The drawing below
  // goes ahead either way.
  logGlError();
  // An RGB texture samples with an alpha of 1, and the rippled image replaces the pixels it was
  // copied from instead of blending with them.
  renderer.drawArea(*_snapshot, {}, {{}, getContentSize()},
                    {brush.transform, brush.tint, Blend::Opaque});
}

}  // namespace legacy
