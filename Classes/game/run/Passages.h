#pragma once

#include "game/run/Hook.h"

namespace run {

// Hidden passages. A door takes the hero, small and unseen, onto the chunk's back piece; event
// points there and on the main piece show it again and bring it back.
class Passages {
 public:
  Passages(Stage& stage, Hook& hook) : _stage(stage), _hook(hook) {}

  // Answers whether the hero stood in a door and has gone through.
  bool tryDoor();

  void passEventPoints();

  // For a hero whose chunk is taken away, with the points that would have brought it back.
  void bringHeroBack();

 private:
  void reappear(const engine::MapObject& point);
  void leaveBackPiece(const engine::MapObject& point);
  void vanish(bool intoPassage);
  void puffAt(const engine::MapObject& point);

  Stage& _stage;
  Hook& _hook;
};

}  // namespace run
