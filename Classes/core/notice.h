#pragma once

#include <string>

#include "core/VqScene.h"

// The system notices that scroll across the menus.
namespace notice {

// What this layer knows of the screen `MENU_NOTICE`.
class Banner : public vq::VqScene {
 public:
  virtual void setString(std::string text) = 0;

  // Leaves its parent once the text has passed.
  virtual void checkEnd() = 0;
};

// For a menu screen's every frame: ends a finished banner, and every three to five minutes
// congratulates a player of the leaderboard.
void run();

// Congratulates the player on a top-grade piece of equipment.
void announceOwnEquip(int equip);

// Back to where the process starts: the first notice is yet to be planned. For tests, which share
// one process.
void startAfresh();

}  // namespace notice
