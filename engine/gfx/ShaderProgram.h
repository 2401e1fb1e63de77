#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// A GLSL program to draw with in place of the renderer's own; see `Renderer::drawWith`.
//
// It keeps its uniforms and is linked when it is first used, so it can be set up without a GL
// context. Vertices reach it in screen points, and the matrix "u_mvp" projects them. A program that
// does not link logs an error once and draws nothing.
class ShaderProgram : public Ref {
 public:
  // Projects a_position and passes on v_color and v_texCoord.
  static const std::string_view PASS_THROUGH_VERTEX;

  static ShaderProgram* create(std::string_view vertexSource, std::string_view fragmentSource);
  static ShaderProgram* createWithFiles(std::string_view vertexPath, std::string_view fragmentPath);
  ShaderProgram(std::string name, std::string vertexSource, std::string fragmentSource);
  ~ShaderProgram() override;

  // A handle for the setters. A uniform that the program lacks is ignored.
  int uniformLocation(std::string_view name);

  void setFloat(int location, float value);
  void setVec2(int location, std::span<const Vec2> values);
  void setMat3(int location, std::span<const float, 9> values);  // as GL reads them: by columns
  void setSampler(int location, int textureUnit);

  // Makes it the current program. False when it cannot be used.
  bool use(Size screen);

 private:
  enum class Type { Unset, Float, Vec2, Mat3, Sampler };
  struct Uniform {
    std::string name;
    Type type = Type::Unset;
    std::vector<float> values;
  };

  void set(int location, Type type, std::span<const float> values);
  void link();
  void send(const Uniform& uniform) const;

  std::string _name;
  std::string _vertexSource;
  std::string _fragmentSource;
  std::vector<Uniform> _uniforms;
  unsigned _glName = 0;
  int _linkedIn = 0;  // a `Renderer::generation`
};

}  // namespace engine
