#pragma once

#include <pugixml.hpp>

#include "tools/bake/svg/SvgLibrary.h"

namespace bake {

// Replaces every <stamp> at or below `element` by a filled-in copy of its template, and returns
// what then stands in the element's place.
pugi::xml_node expandStamps(pugi::xml_node element, const SvgLibrary& library);

}  // namespace bake
