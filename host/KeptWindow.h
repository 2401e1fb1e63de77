#pragma once

#include <filesystem>

#include "host/WindowPlacement.h"

struct SDL_Window;

namespace host {

// Opens the window as it was last closed, and keeps it so when it closes.
class KeptWindow {
 public:
  // The file need not exist; the design is the size of the picture that the game asks for.
  KeptWindow(std::filesystem::path file, Extent design);

  // Sizes the hidden window, moves it to its display, and shows it.
  void place(SDL_Window* window);

  // Before the window goes full screen, which hides its own size.
  void noteWindowedSize(SDL_Window* window);

  // Writes down the window as it is now.
  void keep(SDL_Window* window);

 private:
  std::filesystem::path _file;
  Extent _design;
  Extent _windowedSize;
};

}  // namespace host
