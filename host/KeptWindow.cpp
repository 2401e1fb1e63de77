#include "host/KeptWindow.h"

namespace host {

KeptWindow::KeptWindow(std::filesystem::path file, Extent design, WindowSystem& system)
    : _file(std::move(file)), _design(design), _system(system) {}

void KeptWindow::place() {
  const WindowPlacement placement = loadPlacement(_file, _design, _system.displays());
  _windowedSize = placement.size;
  _system.resize(placement.size);
  _system.centreOn(placement.display);
  if (placement.isFullScreen) _system.setFullScreen(true);
  _system.show();
}

void KeptWindow::toggleFullScreen() {
  const bool isFull = _system.isFullScreen();
  noteWindowedSize();
  _system.setFullScreen(!isFull);
}

void KeptWindow::noteWindowedSize() {
  if (!_system.isFullScreen()) _windowedSize = _system.size();
}

void KeptWindow::keep() {
  noteWindowedSize();
  keepPlacement(_file, {_windowedSize, _system.display(), _system.isFullScreen()});
}

}  // namespace host
