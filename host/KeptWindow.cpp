#include "host/KeptWindow.h"

#include <SDL.h>

#include <vector>

namespace host {
namespace {

std::vector<Display> displays() {
  std::vector<Display> found;
  for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
    SDL_Rect whole{};
    SDL_Rect usable{};
    if (SDL_GetDisplayBounds(index, &whole) != 0) break;
    if (SDL_GetDisplayUsableBounds(index, &usable) != 0) usable = whole;
    found.push_back({{whole.w, whole.h}, {usable.w, usable.h}});
  }
  return found;
}

Extent sizeOf(SDL_Window* window) {
  Extent size;
  SDL_GetWindowSize(window, &size.width, &size.height);
  return size;
}

bool isFullScreen(SDL_Window* window) {
  return SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
}

}  // namespace

KeptWindow::KeptWindow(std::filesystem::path file, Extent design)
    : _file(std::move(file)), _design(design) {}

void KeptWindow::place(SDL_Window* window) {
  const WindowPlacement placement = loadPlacement(_file, _design, displays());
  _windowedSize = placement.size;
  SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
  SDL_SetWindowSize(window, placement.size.width, placement.size.height);
  const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(placement.display));
  SDL_SetWindowPosition(window, centre, centre);
  if (placement.isFullScreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window);
}

void KeptWindow::noteWindowedSize(SDL_Window* window) {
  if (!isFullScreen(window)) _windowedSize = sizeOf(window);
}

void KeptWindow::keep(SDL_Window* window) {
  noteWindowedSize(window);
  const int display = SDL_GetWindowDisplayIndex(window);
  keepPlacement(_file, {_windowedSize, display < 0 ? 0 : display, isFullScreen(window)});
}

}  // namespace host
