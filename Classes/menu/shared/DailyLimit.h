#pragma once

#include "data/DailyCap.h"
#include "engine/scene/Node.h"

// The toast that tells of a daily cap. The caller adds it to its screen.
engine::Node* showDailyLimitToast();

// Counts one of the day's uses, whatever comes of it. At the cap it shows the toast on `screen`
// instead, and answers false.
bool takeDailyUse(dailycap::Use use, engine::Node* screen);
