#pragma once

// The clock of the seconds played, which stands still while the game is in the background.
namespace vq {

// Loads the save, adds the last launch's play time to its totals, and starts the clock.
void init();

void pause();
void resume();

// Seconds in the foreground since `init`.
int getRunTime();

// Adds this launch's play time to the totals, lets go of the screens and ends the director.
void end();

}  // namespace vq
