#pragma once

#include <vector>

#include "legacy/sprites/Gold.h"

// The ways in which pieces come. Each answers new pieces, not yet added anywhere.
namespace legacy {

using Pieces = std::vector<Gold*>;

Pieces addBoom(int count);  // thrown up from one side, one after another
Pieces addBoom1();          // three, fanning out from the top
Pieces addCircle();         // an arc of seven
Pieces addLine();           // a slanted row of eight

// One of the formations now and then; mostly a single piece.
Pieces nextPieces();

}  // namespace legacy
