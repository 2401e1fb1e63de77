#pragma once

#include <vector>

#include "tools/bake/course/Chunk.h"

namespace bake {

// Where one frame leaves the middle of the hero.
struct Footprint {
  Vec2 position;
  bool isOnGround;
};

// Runs a stand-in for the hero along the chunk's route and returns his path. He presses every
// button `lateness` seconds after its cue. A route on which he falls, is stopped or is hurt is
// rejected at the line of what he met.
std::vector<Footprint> rehearse(const Chunk& chunk, float speed, float lateness);

}  // namespace bake
