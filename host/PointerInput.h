#pragma once

#include "engine/gfx/Letterbox.h"
#include "host/WindowPlacement.h"

union SDL_Event;

namespace host {

// Hands the mouse's and the fingers' events to the game's input as touches and scrolls of the
// design, through the window's letterbox. The system measures the pointer in `window`, the
// window's size. Answers false for an event of another kind.
bool handlePointer(const SDL_Event& event, const engine::Letterbox& box, Extent window);

}  // namespace host
