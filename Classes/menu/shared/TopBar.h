#pragma once

#include "engine/ui/Layout.h"

// Where a screen's layout shows the hearts, their refill timer, the gold and the diamonds. The
// defaults are those of shared/ui/top_bar.json.
struct TopBar {
  int hearts = 127;
  int clock = 1128;
  int minutes = 1130;
  int colon = 1131;
  int seconds = 1129;
  int gold = 131;
  int diamonds = 133;

  // For the screen's every frame.
  void refresh(const engine::ui::Layout& ui) const;
};
