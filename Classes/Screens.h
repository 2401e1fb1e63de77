#pragma once

#include "core/gamemenu.h"

// How to make every screen and run scene of the game.
gamemenu::Factories gameFactories();
