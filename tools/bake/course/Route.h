#pragma once

#include "tools/bake/course/Chunk.h"

namespace bake {

// Proves the route at each of its speeds, with presses that come early and late too, and lays its
// prizes and trails along the hero's path.
void followRoute(Chunk& chunk);

}  // namespace bake
