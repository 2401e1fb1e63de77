#pragma once

#include <vector>

#include "tools/bake/course/Chunk.h"

namespace bake {

// One frame: where it leaves the middle of the hero, and what the player did in it.
struct Footprint {
  Vec2 position;
  bool isOnGround;
  bool pressesJump = false;
  bool holdsHook = false;
};

// Runs a stand-in for the hero along the chunk's route and returns his path. He presses every
// button `lateness` seconds after its cue. A route on which he falls, is stopped or is hurt is
// rejected at the line of what he met.
std::vector<Footprint> rehearse(const Chunk& chunk, float speed, float lateness);

}  // namespace bake
