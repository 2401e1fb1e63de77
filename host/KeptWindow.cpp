#include "host/KeptWindow.h"

namespace host {

KeptWindow::KeptWindow(std::filesystem::path file, Extent design, WindowSystem& system)
    : _file(std::move(file)), _design(design), _system(system) {}

void KeptWindow::place() {
  const WindowPlacement placement = loadPlacement(_file, _design, _system.displays());
  _windowedSize = placement.size;
  _system.resize(placement.size);
  _system.centreOn(placement.display);
  if (placement.isFullScreen) enterFullScreen(placement.display);
  _system.show();
}

void KeptWindow::toggleFullScreen() {
  if (isFull()) return leaveFullScreen();
  noteWindowedSize();
  enterFullScreen(_system.display());
}

void KeptWindow::keep() {
  noteWindowedSize();
  keepPlacement(_file, {_windowedSize, _system.display(), isFull()});
}

bool KeptWindow::isFull() const {
  return _fillsDisplay || _system.isFullScreen();
}

// Without a window manager to grant it, the system would call the window full, and tell the
// display's size as the window's, while it stayed as it was.
void KeptWindow::enterFullScreen(int display) {
  if (_system.grantsFullScreen()) return _system.setFullScreen(true);
  const Area area = _system.areaOf(display);
  _system.setBordered(false);
  _system.moveTo(area.x, area.y);
  _system.resize(area.size);
  _fillsDisplay = true;
}

// A full screen that a window manager granted, and that it has quit since, is left by the game as
// one that it made itself.
void KeptWindow::leaveFullScreen() {
  const int display = _system.display();
  if (!_fillsDisplay) {
    _system.setFullScreen(false);
    if (_system.grantsFullScreen()) return;
  }
  _fillsDisplay = false;
  _system.setBordered(true);
  _system.resize(_windowedSize);
  _system.centreOn(display);
}

void KeptWindow::noteWindowedSize() {
  if (!isFull()) _windowedSize = _system.size();
}

}  // namespace host
