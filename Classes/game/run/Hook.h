#pragma once

#include "game/run/Tally.h"
#include "game/world/Rope.h"

namespace run {

// The life of the hero's hook: thrown, caught on a bar and carried along, let go.
class Hook {
 public:
  Hook(Stage& stage, Tally& tally) : _stage(stage), _tally(tally) {}

  // The hook that is out, or null. The hero removes it itself at the end of a swing.
  Rope* rope() const;

  // Both take effect in `serveRequests`, once the world moves.
  void requestThrow() { _ropePressed = true; }
  void requestRelease() { _ropeReleased = true; }
  void serveRequests();

  void update(float dt);

  // The hero lets go, with the lift of a swing that is past its lowest point.
  void release();

  // Takes away a hook that holds nothing.
  void removeIfLoose();

 private:
  void throwHook();
  void tryToCatch(Rope& hook);

  Stage& _stage;
  Tally& _tally;
  bool _ropePressed = false;
  bool _ropeReleased = false;
};

}  // namespace run
