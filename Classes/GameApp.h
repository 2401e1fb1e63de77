#pragma once

#include <memory>

#include "engine/scene/Application.h"

// The game as its host sees it: it sets the director up, starts the services and shows the tips,
// and pauses a run when the player has been away.
class GameApp : public engine::Application {
 public:
  // Takes back what the launch handed to process-wide places, so that nothing calls into a game
  // that has ended.
  ~GameApp() override;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};

// The host's start hook.
std::unique_ptr<engine::Application> startApplication();

// The host's answers to its methods "LoginGame" and "showExitGameDialog". Safe on any thread.
void LoginSuc();
void doExitGame();
