#pragma once

#include <string>

#include "tools/bake/course/Chunk.h"

namespace bake {

// One plane as a TMX map. Tiles that share a cell are stacked into as few layers as hold them.
std::string toTmx(const Plane& plane, int columns, const std::string& tileSetFile);

}  // namespace bake
