#include "engine/gfx/Canvas.h"

#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr int CHANNEL_BITS = 8;
constexpr const char* OFFSCREEN_DRIVER = "offscreen";

[[noreturn]] void fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_Window* createWindow(const std::string& title, int width, int height, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr buffer :
       {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(buffer, CHANNEL_BITS);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window) fail("cannot open a window");
  return window;
}

SDL_GLContext createContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) fail("cannot start OpenGL ES 2");
  return context;
}

// Left to itself SDL falls back to drivers that show nothing. Wayland needs a runtime folder, and
// complains aloud when there is none.
const char* displayDrivers() {
  return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

}  // namespace

Canvas::Video::Video() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
}

Canvas::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::unique_ptr<Canvas> Canvas::openWindow(const std::string& title, int width, int height) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers());  // SDL_VIDEODRIVER still overrides it
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");       // for the surface's true size
  return std::make_unique<Canvas>(
      title, width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
}

std::unique_ptr<Canvas> Canvas::openOffscreen(int width, int height) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, OFFSCREEN_DRIVER, SDL_HINT_OVERRIDE);
  return std::make_unique<Canvas>("", width, height, SDL_WINDOW_HIDDEN);
}

Canvas::Canvas(const std::string& title, int width, int height, unsigned windowFlags)
    : _window(createWindow(title, width, height, windowFlags | SDL_WINDOW_OPENGL),
              SDL_DestroyWindow),
      _context(createContext(_window.get()), SDL_GL_DeleteContext),
      _renderer(std::make_unique<Renderer>()) {}

Canvas::~Canvas() = default;

// SDL tells the size that it asked the window to take, which a window manager may refuse, and an
// X server with none refuses full screen. The surface that GL draws on has the true size.
std::pair<int, int> Canvas::pixelSize() const {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  EGLint width = 0;
  EGLint height = 0;
  if (surface != EGL_NO_SURFACE && eglQuerySurface(display, surface, EGL_WIDTH, &width) &&
      eglQuerySurface(display, surface, EGL_HEIGHT, &height)) {
    return {width, height};
  }
  int drawableWidth = 0;
  int drawableHeight = 0;
  SDL_GL_GetDrawableSize(window(), &drawableWidth, &drawableHeight);
  return {drawableWidth, drawableHeight};
}

// From SDL's own two sizes: both may be what it asked for rather than what the window got, but
// together they tell the screen's density.
float Canvas::pixelsPerWindowUnit() const {
  int pixels = 0;
  int units = 0;
  SDL_GL_GetDrawableSize(window(), &pixels, nullptr);
  SDL_GetWindowSize(window(), &units, nullptr);
  return units > 0 ? static_cast<float>(pixels) / units : 1;
}

void Canvas::present() {
  SDL_GL_SwapWindow(window());
}

void Canvas::finish() {
  glFinish();
}

}  // namespace engine
