#pragma once

#include "game/run/Stage.h"

namespace run {

// The player's farthest run: a panel counts the metres to it, then a flag stands on the course and
// is knocked away as the hero passes.
class RecordMarker {
 public:
  RecordMarker(Stage& stage, int recordMetres);

  void update(float dt, float distance);

 private:
  void approach(float distance);
  void moveFlag(float dt, float distance);
  void addAvatar(int holder);

  Stage& _stage;
  int _record;
  float _recordPassTime = 0;
};

}  // namespace run
