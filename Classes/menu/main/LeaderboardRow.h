#pragma once

#include "engine/ui/Layout.h"

namespace mainmenu {

// Shows the player at this position of the board, from 0. Past the board's end, that is the own
// one.
void fillLeaderboardRow(const engine::ui::Layout& row, int position);

}  // namespace mainmenu
