#pragma once

#include "engine/base/Geometry.h"

// The direction from one point to another, 0 to 360 degrees clockwise from up.
float angleDegrees(engine::Vec2 from, engine::Vec2 to);

float sinDeg(float degrees);
float cosDeg(float degrees);
