#pragma once

#include <string>
#include <vector>

#include "engine/ui/Layout.h"

// The texts that describe a piece of equipment or a skill. They fill the screen's middle, over a
// popup that the caller provides, and leave room for a picture around (430, 365).
class DetailPanel {
 public:
  // A new panel that shows the title and the effect lines of a piece at a level, or at `NOT_OWNED`.
  static DetailPanel ofEquip(int equip, int level);

  // The same for any title and up to three lines.
  static DetailPanel ofTexts(const std::string& title, const std::vector<std::string>& lines);

  // A new panel that sets a piece's effects beside those of its next level.
  static DetailPanel ofLevelUp(int equip, int level);

  engine::Node* root() const { return _ui.root(); }

  // Sets the lines end to end, for a sentence that was cut in the middle of a word.
  void runLinesTogether() const;

  // Each of these takes the place of the other. `level` is the stored one.
  void showLevel(int level) const;
  void showSource(const std::string& howToObtain) const;

 private:
  explicit DetailPanel(bool isLevelUp);

  engine::ui::Layout _ui;
};
