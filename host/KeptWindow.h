#pragma once

#include <filesystem>

#include "host/WindowSystem.h"

namespace host {

// Opens the window as it was last closed, and keeps it so when it closes. Where no window manager
// grants a full screen, the window fills its display itself, without borders.
class KeptWindow {
 public:
  // The file need not exist; the design is the size of the picture that the game asks for.
  KeptWindow(std::filesystem::path file, Extent design, WindowSystem& system);

  // Sizes the hidden window, moves it to its display, and shows it.
  void place();

  void toggleFullScreen();

  // Writes down the window as it is now.
  void keep();

 private:
  bool isFull() const;
  void enterFullScreen(int display);
  void leaveFullScreen();
  // A full screen hides the window's own size.
  void noteWindowedSize();

  std::filesystem::path _file;
  Extent _design;
  WindowSystem& _system;
  Extent _windowedSize;
  bool _fillsDisplay = false;
};

}  // namespace host
