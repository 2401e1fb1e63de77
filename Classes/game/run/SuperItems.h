#pragma once

#include <functional>

#include "core/gamemenu.h"
#include "game/run/InputQueue.h"
#include "game/run/World.h"

namespace run {

// The classic run's two item buttons, super flight and super escalator, and the help pages that
// introduce each with a free one.
class SuperItems {
 public:
  SuperItems(World& world, InputQueue& input);

  // Each is refused in silence when it would be wasted, or none is in stock.
  void useFlight();
  void useEscalator();

  void updateButtons();

  // A page that is due opens at a quiet moment, a while after a fever.
  void offerHelp(float lastFeverEndTime);

 private:
  void setUpButton(int tag, buttonAct act);
  void openHelp(gamemenu::MenuType page, std::function<void()> onClosed);
  void onFlightHelpClosed();
  void onEscalatorHelpClosed();
  void closeHelp();

  World& _world;
  Stage& _stage;
  InputQueue& _input;
  bool _escalatorHelpWaits = false;  // for a second fever
};

}  // namespace run
