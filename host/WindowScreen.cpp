#include "host/WindowScreen.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>
#include <thread>

namespace host {
namespace {

bool isSwitchedOn(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && std::string_view(value) == "1";
}

}  // namespace

WindowScreen::WindowScreen(engine::Canvas& canvas)
    : _canvas(canvas),
      _swapWaits(SDL_GL_SetSwapInterval(1) == 0),
      _logsPictures(isSwitchedOn("RUNNER_LOG_PICTURES")) {}

// Of the display that holds most of the window now. SDL keeps the displays' modes, so this asks
// the window system nothing.
std::optional<Screen::Clock::duration> WindowScreen::refreshPeriod() const {
  SDL_DisplayMode mode;
  const int display = SDL_GetWindowDisplayIndex(_canvas.window());
  if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
    return std::nullopt;
  }
  return Clock::duration(std::chrono::seconds(1)) / mode.refresh_rate;
}

void WindowScreen::sleepUntil(Clock::time_point moment) {
  std::this_thread::sleep_until(moment);
}

}  // namespace host
