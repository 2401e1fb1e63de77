#pragma once

#include "engine/scene/Node.h"

// The fireworks of a celebration: bursts at random places over the middle of the screen.
namespace fireworks {

// Adds one burst to `parent`, in front of its layout, and answers the seconds until the next.
float letOff(engine::Node& parent);

}  // namespace fireworks
