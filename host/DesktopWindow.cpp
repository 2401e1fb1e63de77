#include "host/DesktopWindow.h"

#include <SDL.h>

namespace host {

DesktopWindow::DesktopWindow(SDL_Window* window) : _window(window) {
  SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
}

std::vector<Display> DesktopWindow::displays() const {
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

Area DesktopWindow::areaOf(int display) const {
  SDL_Rect whole{};
  SDL_GetDisplayBounds(display, &whole);
  return {whole.x, whole.y, {whole.w, whole.h}};
}

int DesktopWindow::display() const {
  const int index = SDL_GetWindowDisplayIndex(_window);
  return index < 0 ? 0 : index;
}

Extent DesktopWindow::size() const {
  Extent size;
  SDL_GetWindowSize(_window, &size.width, &size.height);
  return size;
}

bool DesktopWindow::grantsFullScreen() const {
  return true;
}

bool DesktopWindow::isFullScreen() const {
  return SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN;
}

void DesktopWindow::setFullScreen(bool isFull) {
  SDL_SetWindowFullscreen(_window, isFull ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::setBordered(bool isBordered) {
  SDL_SetWindowBordered(_window, isBordered ? SDL_TRUE : SDL_FALSE);
}

void DesktopWindow::resize(Extent size) {
  SDL_SetWindowSize(_window, size.width, size.height);
}

void DesktopWindow::moveTo(int x, int y) {
  SDL_SetWindowPosition(_window, x, y);
}

void DesktopWindow::centreOn(int display) {
  const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  SDL_SetWindowPosition(_window, centre, centre);
}

void DesktopWindow::show() {
  SDL_ShowWindow(_window);
}

}  // namespace host
