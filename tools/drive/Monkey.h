#pragma once

#include <string>

#include "engine/base/Geometry.h"

namespace drive {

class Driver;

// Taps, drags, keys, host events and jumps of the clock at random, for that long. In a run it lets
// the autopilot take over now and then, or it would never get far. It never agrees to leave the
// game.
void monkey(Driver& driver, double seconds);

// The monkey's last moves in this process, oldest first, to tell how a fault came about: lines
// under a heading, to follow a description, or nothing before its first move.
std::string recentMoves();

// A point of the screen, by the driver's own random numbers.
engine::Vec2 anyPoint(Driver& driver);

}  // namespace drive
