/*
 * Loads effect armatures by their number in the list, and hangs at most one sparkle on a button
 * under a fixed name. That name is how a repeated call finds the sparkle and how removal does.
 */
#include "core/eff.h"

#include <fmt/core.h>

#include <array>

#include "core/ButtonStar.h"

using namespace engine;

namespace eff {
namespace {

// Each is the name of a file in "effect/", of its armature and of that one's movement.
constexpr std::array<std::string_view, EFF_NONE> EFFECT_FILE = {
    "change",   "fast_down",   "fast_up",   "fevertime",      "fly",          "haste_down",
    "haste_up", "magnet_down", "magnet_up", "revive_down",    "revive_up",    "speed_down",
    "speed_up", "sprint_down", "sprint_up", "unmatched_down", "unmatched_up", "effect_13"};

constexpr std::string_view SPARKLE = "buttonEffect";

// `path` is in shares of the button's size.
template <class Star>
void addSparkle(Node* button, const Rect& path) {
  // An existing sparkle only has its update scheduled again. It keeps its star and path, even when
  // another variant is asked for.
  if (Node* sparkle = button->getChildByName(SPARKLE)) return sparkle->scheduleUpdate();
  const auto [width, height] = button->getContentSize();
  // For a button of 100 by 50, the shares of variant A give a path from (10, 10) that is 80 wide
  // and 40 high. The size is read once, so the button must have its final one by now.
  const Rect rect{{path.origin.x * width, path.origin.y * height},
                  {path.size.width * width, path.size.height * height}};
  button->addChild(Star::create(rect), 0, SPARKLE);
}

}  // namespace

Armature* getEffect(list effect) {
  // `EFF_NONE` is one past the table's last index, so it must leave before the lookup.
  if (effect == EFF_NONE) return nullptr;
  const std::string_view name = EFFECT_FILE[effect];
  return Armature::load(fmt::format("effect/{}.ExportJson", name),
                        effect == EFF_EFFECT_13 ? "" : name);
}

void setReceiveButtonEffectA(Node* button) {
  addSparkle<ButtonStarA>(button, {{0.1f, 0.2f}, {0.8f, 0.8f}});
}

void setReceiveButtonEffectB(Node* button) {
  addSparkle<ButtonStarB>(button, {{0.15f, 0.25f}, {0.7f, 0.75f}});
}

void setReceiveButtonEffectC(Node* button) {
  // The star of B on a narrow, tall path: on a button of 100 by 100 it spans 30 to 70 across and
  // 10 to 100 up.
  addSparkle<ButtonStarB>(button, {{0.3f, 0.1f}, {0.4f, 0.9f}});
}

void setReceiveButtonEffectD(Node* button) {
  setReceiveButtonEffectA(button);
}

void removeReceiveButtonEffect(Node* button) {
  button->removeChildrenByName(SPARKLE);
}

}  // namespace eff
