#pragma once

#include <vector>

#include "host/WindowPlacement.h"

namespace host {

// An area of the desktop, in the window system's units from its origin.
struct Area {
  int x = 0;
  int y = 0;
  Extent size;
  bool operator==(const Area&) const = default;
};

// The game's window as the window system shows it: what the kept window asks of it, so that a test
// can stand in for the system.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  virtual std::vector<Display> displays() const = 0;
  virtual Area areaOf(int display) const = 0;
  // The display that the window is on.
  virtual int display() const = 0;
  // As the system tells it, which in a full screen may not be what shows.
  virtual Extent size() const = 0;

  // Whether a window manager is there that makes a window full screen when it is asked to.
  virtual bool grantsFullScreen() const = 0;
  virtual bool isFullScreen() const = 0;
  virtual void setFullScreen(bool isFull) = 0;

  virtual void setBordered(bool isBordered) = 0;
  virtual void resize(Extent size) = 0;
  virtual void moveTo(int x, int y) = 0;
  virtual void centreOn(int display) = 0;
  virtual void show() = 0;
};

}  // namespace host
