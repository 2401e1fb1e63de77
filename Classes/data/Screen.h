#pragma once

#include "engine/base/Geometry.h"

// The picture that the game is made for, in its own units; the host scales it to the window.
inline constexpr engine::Rect SCREEN_RECT{{0, 0}, {1280, 720}};
