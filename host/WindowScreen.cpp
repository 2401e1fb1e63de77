#include "host/WindowScreen.h"

#include <SDL.h>

#include <thread>

namespace host {
namespace {

// As the display that holds most of the window reports it, if it does.
std::optional<Screen::Clock::duration> refreshPeriodOf(SDL_Window* window) {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return std::nullopt;
  }
  return Screen::Clock::duration(std::chrono::seconds(1)) / mode.refresh_rate;
}

}  // namespace

WindowScreen::WindowScreen(engine::Canvas& canvas)
    : _canvas(canvas),
      _swapWaits(SDL_GL_SetSwapInterval(1) == 0),
      _refreshPeriod(refreshPeriodOf(canvas.window())) {}

void WindowScreen::sleepUntil(Clock::time_point moment) {
  std::this_thread::sleep_until(moment);
}

}  // namespace host
