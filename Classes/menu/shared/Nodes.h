#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

// Small nodes that several screens make.

engine::Sprite* newScaledSprite(std::string_view frame, float scale);

// The rays that turn behind something just obtained.
engine::Sprite* newTurningLight(engine::Vec2 place);

// Adds a window to `holder`, and answers the empty list that shows through it. `area` is measured
// from `place`, as are the list's children.
engine::Node* addClippedList(engine::Node* holder, engine::Vec2 place, const engine::Rect& area,
                             std::string_view name);
