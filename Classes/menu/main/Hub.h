#pragma once

#include <functional>

#include "engine/ui/Layout.h"

namespace mainmenu {

// What the pieces of the main menu share: the screen, its layout, and the widgets that more than
// one of them moves.
struct Hub {
  static constexpr int TAG_START = 4953;

  engine::Node& screen;
  engine::ui::Layout ui{};
  bool busy = false;  // a panel or the start animation is under way

  // The button does nothing while the menu is busy.
  void bind(engine::Node* button, std::function<void()> action);
  void bind(engine::ui::WidgetId button, std::function<void()> action);

  // Both take a share from 0, which is hidden, to 1, which is fully there.
  void fadeToolbars(float share) const;
  void raiseStartButton(float share) const;
};

// How far `time` has come, from 0 to 1, through the span that begins at `start`.
float progress(float time, float start, float duration);

// Sets the opacity to a share from 0 to 1, and hides the node at 0.
void fade(engine::Node* node, float share);

}  // namespace mainmenu
