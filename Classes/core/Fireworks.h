#pragma once

#include "engine/scene/Node.h"

// The fireworks of a celebration: bursts at random places over the middle of the screen.
namespace fireworks {

// A place for the next burst.
engine::Vec2 randomPlace();

// Adds one burst to `parent` at `position`, in front of its layout.
void burst(engine::Node& parent, engine::Vec2 position);

// The seconds from one burst to the next.
float nextDelay();

// A burst at a random place; answers the seconds until the next.
float letOff(engine::Node& parent);

}  // namespace fireworks
