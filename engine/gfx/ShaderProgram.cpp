/*
 * Keeps a shader program's sources and uniform values on the CPU side, so that it outlives a GL
 * context. Setters merely store values; use links the program if the renderer's generation has
 * changed, then sends the projection and the stored uniforms. A program that fails to link is
 * logged and leaves use answering false.
 */
#include "engine/gfx/ShaderProgram.h"

#include <GLES2/gl2.h>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/Shader.h"

namespace engine {
namespace {

// A file that cannot be read is logged and yields empty text, so the error does not reach whoever
// creates the program.
std::string sourceIn(std::string_view path) {
  try {
    return readAsset(path);
  } catch (const FormatError& error) {
    engineLog.error("{}", error.what());
    return {};
  }
}

}  // namespace

constexpr std::string_view ShaderProgram::PASS_THROUGH_VERTEX = R"(
  uniform mat4 u_mvp;
  attribute vec4 a_position;
  attribute vec2 a_texCoord;
  attribute vec4 a_color;
  varying lowp vec4 v_color;
  varying mediump vec2 v_texCoord;
  void main() {
    gl_Position = u_mvp * a_position;
    v_color = a_color;
    v_texCoord = a_texCoord;
  })";

ShaderProgram* ShaderProgram::create(std::string_view vertexSource,
                                     std::string_view fragmentSource) {
  return make<ShaderProgram>("shader", std::string(vertexSource), std::string(fragmentSource));
}

ShaderProgram* ShaderProgram::createWithFiles(std::string_view vertexPath,
                                              std::string_view fragmentPath) {
  return make<ShaderProgram>(fmt::format("{} with {}", vertexPath, fragmentPath),
                             sourceIn(vertexPath), sourceIn(fragmentPath));
}

ShaderProgram::ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource)
    : _name(std::move(name)),
      _vertexSource(std::move(vertexSource)),
      _fragmentSource(std::move(fragmentSource)) {}

ShaderProgram::~ShaderProgram() {
  // In another generation the same number may name some other program, which must not be deleted.
  if (_glName != 0 && _linkedIn == Renderer::generation()) glDeleteProgram(_glName);
}

// Answers an index into _uniforms, not GL's location, so it stays valid across relinking. The
// first name asked for gets 0, the next new one 1, and asking for the first again gives 0.
int ShaderProgram::uniformLocation(std::string_view name) {
  const auto found = std::ranges::find(_uniforms, name, &Uniform::name);
  const auto location = static_cast<int>(found - _uniforms.begin());
  if (found == _uniforms.end()) _uniforms.push_back({std::string(name)});
  return location;
}

void ShaderProgram::setFloat(int location, float value) {
  set(location, Type::Float, {&value, 1});
}

void ShaderProgram::setVec2(int location, std::span<const Vec2> values) {
  std::vector<float> numbers;
  for (const Vec2 value : values) numbers.insert(numbers.end(), {value.x, value.y});
  set(location, Type::Vec2, numbers);
}

void ShaderProgram::setMat3(int location, std::span<const float, 9> values) {
  set(location, Type::Mat3, values);
}

void ShaderProgram::setSampler(int location, int textureUnit) {
  const auto value = static_cast<float>(textureUnit);
  set(location, Type::Sampler, {&value, 1});
}

void ShaderProgram::set(int location, Type type, std::span<const float> values) {
  // Throws std::out_of_range for a location that uniformLocation did not give.
  Uniform& uniform = _uniforms.at(location);
  uniform.type = type;
  uniform.values.assign(values.begin(), values.end());
}

bool ShaderProgram::use(Size screen) {
  if (_linkedIn != Renderer::generation()) link();
  if (_glName == 0) return false;
  glUseProgram(_glName);
  // GL reads this column by column, so the last group is the shift. On a screen 480 wide, x = 0
  // becomes -1 and x = 480 becomes 1.
  const float projection[4][4]{
      {2 / screen.width, 0, 0, 0}, {0, 2 / screen.height, 0, 0}, {0, 0, 1, 0}, {-1, -1, 0, 1}};
  glUniformMatrix4fv(glGetUniformLocation(_glName, "u_mvp"), 1, GL_FALSE, projection[0]);
  for (const Uniform& uniform : _uniforms) send(uniform);
  return true;
}

void ShaderProgram::link() {
  // Noted before linking, so a broken program is not compiled and logged again at each use, but is
  // tried anew in the next generation.
  _linkedIn = Renderer::generation();
  _glName = 0;
  try {
    _glName = linkProgram(_name, _vertexSource, _fragmentSource);
  } catch (const FormatError& error) {
    engineLog.error("{}", error.what());
  }
  logGlError();
}

void ShaderProgram::send(const Uniform& uniform) const {
  // A name the program does not have gives -1, which the glUniform calls ignore.
  const GLint location = glGetUniformLocation(_glName, uniform.name.c_str());
  const float* values = uniform.values.data();
  switch (uniform.type) {
    // Asked for but never set, so there are no values to read.
    case Type::Unset: break;
    case Type::Float: glUniform1f(location, *values); break;
    case Type::Vec2: glUniform2fv(location, uniform.values.size() / 2, values); break;
    case Type::Mat3: glUniformMatrix3fv(location, 1, GL_FALSE, values); break;
    case Type::Sampler: glUniform1i(location, static_cast<GLint>(*values)); break;
  }
}

}  // namespace engine
