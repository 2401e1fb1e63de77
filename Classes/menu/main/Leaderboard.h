#pragma once

#include "menu/main/BoardWindow.h"
#include "menu/main/ModeChoice.h"

namespace mainmenu {

// The daily competition's panel: the day's theme, the board and the rules. The `run` steps take the
// seconds since their `init`, and answer true at the end.
class Leaderboard {
 public:
  Leaderboard(Hub& hub, ModeChoice& modes) : _hub(hub), _modes(modes) {}

  void build(std::function<void()> close);
  void hide();
  bool isShown() const;

  void initShowTop();
  bool runShowTop(float time);
  void initCloseTop();
  bool runCloseTop(float time);

  // Scrolls by what was dragged since the last frame.
  void followDrag();

 private:
  void buildRows();
  void buildRules();
  void pose(float time);
  void reloadTops();

  Hub& _hub;
  ModeChoice& _modes;
  engine::Node* _topList = nullptr;  // holds the rows
  BoardWindow _window;
  float _dragDelta = 0;
};

}  // namespace mainmenu
