#pragma once

#include <string_view>

#include "engine/ui/Layout.h"

// The panel in which the player types a name for the leaderboard. It lives as long as its screen.
class NicknamePrompt {
 public:
  // What confirming without a name does.
  enum class WhenEmpty { Stays, Closes };

  // Adds the panel to the screen, hidden.
  void build(engine::Node& screen, WhenEmpty whenEmpty);

  void show(std::string_view name = {});
  void hide() { _ui.root()->setVisible(false); }
  bool isShown() const { return _ui.root()->isVisible(); }

 private:
  engine::ui::Layout _ui;
};
