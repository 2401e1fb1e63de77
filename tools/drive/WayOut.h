#pragma once

namespace drive {

class Driver;

// Finds the way from wherever the game stands to a main menu that answers, by touches alone, and
// ends on the settings, which it opens as the proof. Fails if there is no such way.
void findWayOut(Driver& driver);

}  // namespace drive
