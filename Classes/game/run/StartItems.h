#pragma once

#include "game/run/SprintButton.h"
#include "game/run/World.h"

// What the player has bought for a classic run. Whatever is used is taken from the save at once.
namespace run {

// The selected hero, unless the mystery scroll sends a guest.
Runner chooseRunner();

// Uses the mystery scroll, the golden touch, the shield and the super sprint. A run that does not
// then start with a sprint offers the start sprint on the button.
void useStartItems(World& world, SprintButton& sprintButton);

// The player has pressed that offer.
void useStartSprint(World& world, SprintButton& sprintButton);

// The sprint that equipment or a pet gives at the start, if they do.
void startLoadoutSprint(World& world);

// At the end of the run. Answers whether there was one to use.
bool useScoreBoost();

}  // namespace run
