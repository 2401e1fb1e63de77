#pragma once

#include <memory>

#include "engine/scene/Application.h"

namespace host {

// The part of the host that needs no window, shared by the desktop program and the driver. It runs
// one application, and keeps background and foreground in pairs.
class GameHost {
 public:
  // Launches the application. Throws a `std::runtime_error` if that fails.
  explicit GameHost(std::unique_ptr<engine::Application> application);

  // Leaves through the background, where the game saves its play time, and clears the stage.
  ~GameHost();

  // One frame of the director's interval.
  void step();

  // A call that changes nothing is ignored.
  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return _isInBackground; }

 private:
  void tellIfSaveFails();

  std::unique_ptr<engine::Application> _application;
  bool _isInBackground = false;
  bool _hasToldOfFailedSave = false;
};

}  // namespace host
