#pragma once

namespace drive {

class Driver;

// Taps, drags, keys and host events at random, for that long. It never agrees to leave the game.
void monkey(Driver& driver, double seconds);

}  // namespace drive
