#pragma once

#include "data/GameMode.h"
#include "menu/main/ModeChoice.h"
#include "menu/main/ReadyItems.h"

namespace mainmenu {

// The panel between the choice of a mode and its start: the items for a classic run, or a few words
// on another mode. The `run` steps take the seconds since their `init`, and answer true at the end.
class ReadyPanel {
 public:
  ReadyPanel(Hub& hub, ModeChoice& modes) : _hub(hub), _modes(modes) {}

  void build();
  void hide();
  bool isShown() const;

  void initShowReady(e_gameMode mode);
  bool runShowReady(float time);
  void initCloseReady();
  bool runCloseReady(float time);

 private:
  engine::ui::Layout slotOf(ReadyItem item) const;
  void pose(float time);
  void showNextTip();
  void showStock();
  void showScroll();
  void revealScroll();
  void buy(ReadyItem item);
  void offerHelp();
  void showExtremeRules();

  Hub& _hub;
  ModeChoice& _modes;
  e_gameMode _mode = MODE_CLASSIC;
  int _readyTipIndex = -1;
};

}  // namespace mainmenu
