#pragma once

#include "host/WindowSystem.h"

struct SDL_Window;

namespace host {

// The window system, through SDL, and on X11 through its own window manager's word.
class DesktopWindow : public WindowSystem {
 public:
  // The window must outlive this. It is kept no smaller than the smallest window.
  explicit DesktopWindow(SDL_Window* window);

  std::vector<Display> displays() const override;
  Area areaOf(int display) const override;
  int display() const override;
  Extent size() const override;

  bool grantsFullScreen() const override;
  bool isFullScreen() const override;
  void setFullScreen(bool isFull) override;

  void setBordered(bool isBordered) override;
  void resize(Extent size) override;
  void moveTo(int x, int y) override;
  void centreOn(int display) override;
  void show() override;

 private:
  SDL_Window* _window;
};

}  // namespace host
