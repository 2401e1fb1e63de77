#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/gfx/Renderer.h"

struct SDL_Window;

namespace engine {

// Something to draw on: a window with its GL context and the renderer. One at a time.
class Canvas {
 public:
  // A resizable window, hidden until it is shown. Throws a `std::runtime_error` with one clear line
  // when there is no display.
  static std::unique_ptr<Canvas> openWindow(const std::string& title, int width, int height);

  // Needs no display.
  static std::unique_ptr<Canvas> openOffscreen(int width, int height);

  Canvas(const std::string& title, int width, int height, unsigned windowFlags);
  ~Canvas();

  Renderer& renderer() { return *_renderer; }
  SDL_Window* window() const { return _window.get(); }

  // Of the drawable area as it is now; on a dense screen that is more than the window's size.
  int pixelWidth() const { return pixelSize().first; }
  int pixelHeight() const { return pixelSize().second; }

  // How many of those pixels make one unit of the window's size, in which the mouse is measured.
  float pixelsPerWindowUnit() const;

  // Shows what has been drawn.
  void present();

  // Waits until all that has been submitted is drawn.
  void finish();

 private:
  std::pair<int, int> pixelSize() const;

  struct Video {
    Video();
    ~Video();
  };

  Video _video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
  std::unique_ptr<void, void (*)(void*)> _context;
  std::unique_ptr<Renderer> _renderer;
};

}  // namespace engine
