#pragma once

#include "core/gamemenu.h"
#include "data/GameMode.h"

// The screen to which a player returns from a run.
gamemenu::MenuType menuOfMode(e_gameMode mode);
