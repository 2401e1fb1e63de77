#pragma once

#include <string>

#include "tools/bake/svg/SvgLibrary.h"

namespace bake {

// Gives `svg` the definitions and style rules that it uses, and returns it as the text of a
// document. An id that the library lacks may still name a frame of `sheet`.
std::string standaloneSvg(pugi::xml_node svg, const SvgLibrary& library, pugi::xml_node sheet);

}  // namespace bake
