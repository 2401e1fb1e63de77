/*
 * Runs the game in a real SDL window, which run() hands to the frame loop. A step first turns
 * SDL's queued events into input, focus changes or a close, and then steps the game, so that input
 * counts in the same step. Losing the focus puts the game in the background, where input is
 * dropped until the focus returns. The window's placement is applied on opening and written down
 * on closing.
 */
#include "host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <vector>

#include "engine/base/Log.h"
#include "engine/gfx/Letterbox.h"
#include "engine/scene/Director.h"
#include "host/FrameLoop.h"
#include "host/PointerInput.h"
#include "host/WindowScreen.h"

namespace host {
namespace {

using engine::Director;
using Clock = Screen::Clock;
namespace keys = engine::keys;

// A signal sets a flag and posts no event, so this bounds how long a wait can go on without
// noticing it.
constexpr int BACKGROUND_WAKE_MS = 250;

std::atomic<bool> isToldToStop = false;

engine::Input& input() {
  return Director::get().input();
}

// The engine's name of a key; empty for one that the game has no use for.
std::string nameOf(SDL_Keycode key) {
  if ((key >= SDLK_a && key <= SDLK_z) || (key >= SDLK_0 && key <= SDLK_9)) {
    return SDL_GetKeyName(key);
  }
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return std::string(keys::BACK);
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return std::string(keys::ENTER);
    case SDLK_BACKSPACE: return std::string(keys::BACKSPACE);
    case SDLK_UP: return std::string(keys::UP);
    case SDLK_DOWN: return std::string(keys::DOWN);
    case SDLK_LEFT: return std::string(keys::LEFT);
    case SDLK_RIGHT: return std::string(keys::RIGHT);
    case SDLK_SPACE: return "Space";
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return "Shift";
    default: return {};
  }
}

bool repeatsWhileHeld(std::string_view key) {
  // Keys repeat just for editing a text field; elsewhere a held key counts once.
  return input().textFocus() && (key == keys::BACKSPACE || key == keys::LEFT || key == keys::RIGHT);
}

bool isFullScreenKey(const SDL_Keysym& key) {
  return key.sym == SDLK_F11 || (key.sym == SDLK_RETURN && (key.mod & KMOD_ALT));
}

bool isFocusLoss(const SDL_Event& event) {
  return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
}

engine::Letterbox letterboxOf(const engine::Canvas& canvas) {
  return {Director::get().getDesignResolution(), canvas.pixelWidth(), canvas.pixelHeight(),
          canvas.pixelsPerWindowUnit()};
}

Extent sizeOf(const engine::Canvas& canvas) {
  Extent size;
  SDL_GetWindowSize(canvas.window(), &size.width, &size.height);
  return size;
}

Extent designOfView() {
  // The view must be set by now: the GameHost that the constructor takes has already launched the
  // application.
  const engine::Size frame = Director::get().getView().value().frameSize;
  return {static_cast<int>(frame.width), static_cast<int>(frame.height)};
}

std::unique_ptr<engine::Canvas> openView(const std::string& title) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // or every finger would also be the mouse
  const Extent design = designOfView();
  return engine::Canvas::openWindow(title, design.width, design.height);
}

}  // namespace

Window::Window(GameHost& game, const std::string& title, const std::filesystem::path& settingsFile)
    : _game(game),
      _canvas(openView(title)),
      _desktop(_canvas->window()),
      _kept(settingsFile, designOfView(), _desktop) {
  _kept.place();
  for (const int signal : {SIGINT, SIGTERM}) {
    // The handler does no more than set an atomic flag. isOver() reads it, so a signal ends the
    // game by the same way out as a close.
    std::signal(signal, [](int) { isToldToStop = true; });
  }
}

Window::~Window() {
  // The canvas is still alive in this body, so the window can be asked for its size and display.
  _kept.keep();
}

void Window::run() {
  engine::Logger{"host"}.debug("the window is open");
  WindowScreen screen(*_canvas);
  const std::chrono::duration<float> interval(Director::get().getAnimationInterval());
  FrameLoop(screen, std::chrono::round<Clock::duration>(interval)).run(*this);
}

bool Window::isOver() const {
  return _isClosed || isToldToStop || Director::get().hasEnded();
}

bool Window::isInBackground() const {
  return _game.isInBackground();
}

void Window::waitInBackground() {
  // Given no event to fill, SDL leaves what woke it in the queue for readEvents().
  SDL_WaitEventTimeout(nullptr, BACKGROUND_WAKE_MS);
}

void Window::step() {
  readEvents();
  _game.step();
}

void Window::draw(float stepFraction) {
  Director::get().draw(_canvas->renderer(), _canvas->pixelWidth(), _canvas->pixelHeight(),
                       stepFraction);
}

void Window::readEvents() {
  followTextFocus();
  // The whole queue is read before any of it is handled, as the lifted keys stand ahead of the
  // focus loss that explains them.
  std::vector<SDL_Event> events;
  for (SDL_Event event; SDL_PollEvent(&event);) events.push_back(event);
  // SDL lifts the held keys just before it tells of a lost focus; that must not press anything.
  if (std::ranges::any_of(events, isFocusLoss)) input().cancelAll();
  for (const SDL_Event& event : events) handle(event);
}

// An input method that stayed on would swallow the keys of a run.
void Window::followTextFocus() {
  const engine::Node* field = input().textFocus();
  if (!field && SDL_IsTextInputActive()) SDL_StopTextInput();
  if (field && !SDL_IsTextInputActive()) SDL_StartTextInput();
}

// Closing and focus changes get through in the background too, or the game could not come back
// from it.
void Window::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) {
    _isClosed = true;
  } else if (event.type == SDL_WINDOWEVENT) {
    handleWindow(event.window);
  } else if (!_game.isInBackground()) {
    handleInput(event);
  }
}

void Window::handleWindow(const SDL_WindowEvent& event) {
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) _game.enterBackground();
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) _game.enterForeground();
}

void Window::handleInput(const SDL_Event& event) {
  // Both are measured afresh for each event, as the window may have changed size since the last
  // one.
  if (handlePointer(event, letterboxOf(*_canvas), sizeOf(*_canvas))) return;
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return handleKey(event.key);
    case SDL_TEXTINPUT: return input().typeText(event.text.text);
    default: return;
  }
}

void Window::handleKey(const SDL_KeyboardEvent& event) {
  const bool isPressed = event.state == SDL_PRESSED;
  // Repeats are swallowed along with the press: holding F11 toggles once, and the press of
  // Alt+Enter does not reach the game as Enter.
  if (isPressed && isFullScreenKey(event.keysym)) {
    if (!event.repeat) _kept.toggleFullScreen();
    return;
  }
  const std::string key = nameOf(event.keysym.sym);
  // SDL marks no release as a repeat, so the release of a named key passes.
  if (key.empty() || (event.repeat && !repeatsWhileHeld(key))) return;
  if (isPressed) {
    input().keyDown(key);
  } else {
    input().keyUp(key);
  }
}

}  // namespace host
