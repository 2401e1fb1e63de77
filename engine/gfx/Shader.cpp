/*
 * Builds GL programs from source text and reports what goes wrong. Both stages are compiled and
 * attached first, the attribute places are fixed, and then the link decides: its failure throws,
 * with the messages of both stages and of the linker joined.
 */
#include "engine/gfx/Shader.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <array>
#include <string>

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

using Message = std::array<char, 1024>;

// Answers the compiler's complaint, if it has one.
std::string attachShader(GLuint program, GLenum stage, std::string_view source) {
  const GLuint shader = glCreateShader(stage);
  // The view need not end in a zero, so its length goes along.
  const char* text = source.data();
  const auto length = static_cast<GLint>(source.size());
  glShaderSource(shader, 1, &text, &length);
  glCompileShader(shader);
  // Zeroed, so that an empty log reads as an empty string; a longer one is cut to fit.
  Message message{};
  glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // it goes with the program
  return message.data();
}

}  // namespace

unsigned linkProgram(std::string_view name, std::string_view vertexSource,
                     std::string_view fragmentSource) {
  const GLuint program = glCreateProgram();
  const std::string complaints = attachShader(program, GL_VERTEX_SHADER, vertexSource) +
                                 attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
  // Places take effect at the next link, so they are bound before it.
  glBindAttribLocation(program, ATTRIBUTE_POSITION, "a_position");
  glBindAttribLocation(program, ATTRIBUTE_TEX_COORD, "a_texCoord");
  glBindAttribLocation(program, ATTRIBUTE_COLOR, "a_color");
  glLinkProgram(program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (isLinked) return program;
  Message message{};
  glGetProgramInfoLog(program, message.size(), nullptr, message.data());
  glDeleteProgram(program);
  throw FormatError(fmt::format("{}: {}{}", name, complaints, message.data()));
}

void logGlError(std::source_location place) {
  // Reading the error also clears it, so a later call does not report it again.
  if (const GLenum code = glGetError(); code != GL_NO_ERROR) {
    engineLog.error("OpenGL error 0x{:04X} in {} {} {}", code, place.file_name(),
                    place.function_name(), place.line());
  }
}

}  // namespace engine
