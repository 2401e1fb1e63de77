#pragma once

#include "data/GameMode.h"
#include "menu/main/Hub.h"

namespace mainmenu {

// Seconds until the treasure run opens; 0 while it is open.
int treasureWait();

// The cards by which a mode is chosen. The treasure run has one for being open and one for being
// closed, which holds no button.
class ModeChoice {
 public:
  explicit ModeChoice(Hub& hub) : _hub(hub) {}

  void build(std::function<void(e_gameMode)> choose);
  void reset();
  void showTreasureState();

  // The two ways in which the cards give way: together, or one after another to the right.
  void fadeAll(float share);
  void slideAway(float time);

 private:
  Hub& _hub;
};

}  // namespace mainmenu
