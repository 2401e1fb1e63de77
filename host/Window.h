#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/gfx/Canvas.h"
#include "host/DesktopWindow.h"
#include "host/FrameLoop.h"
#include "host/GameHost.h"
#include "host/KeptWindow.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace host {

// The desktop window: it runs the game in the frame loop, and turns the system's events into its
// input.
class Window : private Game {
 public:
  // Opens the view that the game has asked for, under the program's own title, as the settings
  // file keeps it. Throws a `std::runtime_error` without a display.
  Window(GameHost& game, const std::string& title, const std::filesystem::path& settingsFile);

  // Keeps the window's size, display and full screen in the settings file.
  ~Window();

  // Returns when the game ends, the window is closed, or the process is told to stop.
  void run();

 private:
  bool isOver() const override;
  bool isInBackground() const override;
  void waitInBackground() override;
  void step() override;
  void draw(float stepFraction) override;

  void readEvents();
  void followTextFocus();

  void handle(const SDL_Event& event);
  void handleWindow(const SDL_WindowEvent& event);
  void handleInput(const SDL_Event& event);
  void handleKey(const SDL_KeyboardEvent& event);

  GameHost& _game;
  std::unique_ptr<engine::Canvas> _canvas;
  DesktopWindow _desktop;
  KeptWindow _kept;
  bool _isClosed = false;
};

}  // namespace host
