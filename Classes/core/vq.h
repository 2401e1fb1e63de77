#pragma once

// The bases of screens and world objects, and their small tools.

#include "core/PlayClock.h"
#include "core/VqActions.h"
#include "core/VqCounter.h"
#include "core/VqNode.h"
#include "core/VqScene.h"
#include "core/VqText.h"
