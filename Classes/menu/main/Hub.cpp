/*
 * Gives the menu's parts a common way to bind buttons and to pose shared widgets by a share from 0
 * to 1.
 */
#include "menu/main/Hub.h"

#include <algorithm>
#include <cmath>

#include "core/bindButton.h"

namespace mainmenu {
namespace {

constexpr int TAG_UPPER_TOOLBAR = 28;
constexpr int TAG_LOWER_TOOLBAR = 40;

constexpr float START_SUNK_Y = -159;
constexpr float START_RAISED_Y = 85;

}  // namespace

void Hub::bind(engine::Node* button, std::function<void()> action) {
  bindButton(button, [this, action = std::move(action)] {
    // Tested at the press, not when binding, so a handler bound once follows every later change of
    // the flag.
    if (!busy) action();
  });
}

void Hub::bind(engine::ui::WidgetId button, std::function<void()> action) {
  bind(ui.get(button), std::move(action));
}

void Hub::fadeToolbars(float share) const {
  fade(ui.get(TAG_UPPER_TOOLBAR), share);
  fade(ui.get(TAG_LOWER_TOOLBAR), share);
}

void Hub::raiseStartButton(float share) const {
  engine::Node* button = ui.get(TAG_START);
  // At a share of 0.5 the button stands at -159 + 0.5 * 244 = -37.
  button->setPositionY(std::lerp(START_SUNK_Y, START_RAISED_Y, share));
  button->setVisible(share > 0);
}

float progress(float time, float start, float duration) {
  // With a start of 0.05 and a duration of 0.15, time 0.1 gives a third; times before the start
  // give 0.
  return time >= start + duration ? 1 : std::max((time - start) / duration, 0.0f);
}

void fade(engine::Node* node, float share) {
  node->setOpacity(share * 255);
  node->setVisible(share > 0);
}

}  // namespace mainmenu
