#pragma once

#include <source_location>
#include <string_view>

namespace engine {

// Where every program finds its vertex attributes.
enum VertexAttribute : unsigned {
  ATTRIBUTE_POSITION,  // a_position
  ATTRIBUTE_COLOR,     // a_color
  ATTRIBUTE_TEX_COORD  // a_texCoord
};

// Compiles and links a GLSL ES program in the current context and answers its GL name. Throws a
// `FormatError` with `name` and the compiler's message.
unsigned linkProgram(std::string_view name, std::string_view vertexSource,
                     std::string_view fragmentSource);

// Logs the pending GL error, if there is one.
void logGlError(std::source_location place = std::source_location::current());

}  // namespace engine
