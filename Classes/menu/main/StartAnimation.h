#pragma once

#include "data/GameMode.h"
#include "engine/anim/Armature.h"
#include "menu/main/Hub.h"

namespace mainmenu {

// The spent heart flies from the top bar to the start button and bursts; then the run is loaded.
class StartAnimation {
 public:
  explicit StartAnimation(Hub& hub) : _hub(hub) {}

  void begin(e_gameMode mode);

  // Takes the seconds since `begin`, and answers true once it has left for the run.
  bool run(float time);

  void removeHeart();

 private:
  void leave() const;

  Hub& _hub;
  engine::Handle<engine::Armature> _heart;
  e_gameMode _mode = MODE_CLASSIC;
};

}  // namespace mainmenu
