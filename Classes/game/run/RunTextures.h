#pragma once

#include <vector>

#include "engine/gfx/Texture.h"

namespace run {

// What may come into view while a run is in motion. The loading screen uploads it, because decoding
// even one sheet takes longer than a frame has to spare.
std::vector<engine::Texture*> runTextures();

}  // namespace run
