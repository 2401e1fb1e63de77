/*
 * Answers questions about one borrowed SDL window and its displays, and changes that window,
 * asking SDL afresh each time instead of caching. Only the grant of full screen goes past SDL: on
 * X11 it is read from properties that the window manager sets on the root window. There a failed,
 * missing or mistyped property reads as an empty list, which the checks take as no grant.
 */
#include "host/DesktopWindow.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <climits>

namespace host {
namespace {

// What is asked of a window's property; an answer of another type is none.
struct PropertyQuestion {
  ::Window owner;
  Atom property;
  Atom type;
};

// The 32-bit items of a property, which Xlib hands over as longs.
std::vector<long> itemsOf(::Display* display, const PropertyQuestion& question) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long left = 0;
  unsigned char* data = nullptr;
  std::vector<long> items;
  const int status = XGetWindowProperty(display, question.owner, question.property, 0, LONG_MAX,
                                        False, question.type, &type, &format, &count, &left, &data);
  // A missing property also comes back with Success, as type None and format 0, and one of another
  // type without its items.
  if (status == Success && type == question.type && format == 32) {
    const long* first = reinterpret_cast<const long*>(data);
    items.assign(first, first + count);
  }
  if (data) XFree(data);
  return items;
}

int ignoreError(::Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

// The window manager that EWMH describes: the root names a window of the manager's, which names
// itself, unless the manager has gone and left the root's word behind.
bool hasLiveManager(::Display* display, Atom check) {
  const ::Window root = DefaultRootWindow(display);
  // The handler is shared by the whole process, so errors of earlier requests are brought in
  // first, for the old one to judge.
  XSync(display, False);
  auto* const before = XSetErrorHandler(ignoreError);  // a manager's window that is gone
  const std::vector<long> named = itemsOf(display, {root, check, XA_WINDOW});
  // If the root names window 7, window 7 must name 7 as well; a window that is gone gives an empty
  // list, which differs from {7}.
  const bool isLive = named.size() == 1 && itemsOf(display, {static_cast<::Window>(named[0]), check,
                                                             XA_WINDOW}) == named;
  // An error still on its way must arrive while it is ignored, as Xlib's default handler ends the
  // process.
  XSync(display, False);
  XSetErrorHandler(before);
  return isLive;
}

bool managerGrantsFullScreen(::Display* display) {
  // True only looks a name up: None means that no client has interned it, so no manager can have
  // set it.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", True);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", True);
  if (check == None || supported == None || fullScreen == None) return false;
  if (!hasLiveManager(display, check)) return false;
  const std::vector<long> atoms =
      itemsOf(display, {DefaultRootWindow(display), supported, XA_ATOM});
  return std::ranges::find(atoms, static_cast<long>(fullScreen)) != atoms.end();
}

}  // namespace

DesktopWindow::DesktopWindow(SDL_Window* window) : _window(window) {
  SDL_SetWindowMinimumSize(window, SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
}

std::vector<Display> DesktopWindow::displays() const {
  std::vector<Display> found;
  for (int index = 0; index < SDL_GetNumVideoDisplays(); ++index) {
    SDL_Rect whole{};
    SDL_Rect usable{};
    // Stopping, not skipping, keeps each place in the list equal to SDL's index.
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

// Other systems than X11 grant it themselves.
bool DesktopWindow::grantsFullScreen() const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(_window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  return managerGrantsFullScreen(info.info.x11.display);
}

bool DesktopWindow::isFullScreen() const {
  // The bit is part of SDL_WINDOW_FULLSCREEN_DESKTOP too, so either kind counts.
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
  // The display is packed into the low bits: display 1 gives 0x2FFF0001, which SDL reads as
  // centred there, not as a coordinate.
  const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  SDL_SetWindowPosition(_window, centre, centre);
}

void DesktopWindow::show() {
  SDL_ShowWindow(_window);
}

}  // namespace host
