#pragma once

#include <functional>

#include "engine/scene/Scene.h"

namespace vq {

// The base of every menu screen. A screen is built once, by `init`, and lives for the process.
class VqScene : public engine::Scene {
 public:
  // Called each time `gamemenu` fetches the screen, with the number that was asked for and the
  // callback to hand back to. The base plays the screen's music.
  virtual void reinit(int menuType, std::function<void()> callback);

  // The menu music, unless overridden.
  virtual void playBGM();
};

}  // namespace vq
