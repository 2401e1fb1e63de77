/*
 * Puts a layout file's widgets into the scene and reaches them by the tags in HudLayout, so one
 * class serves each kind of run.
 */
#include "game/run/Hud.h"

#include "engine/anim/ParticleSystem.h"
#include "game/run/ZOrder.h"

namespace run {

Hud::Hud(engine::Node& scene, const HudLayout& layout)
    : Layout(load(layout.file)), _layout(layout) {
  scene.addChild(root(), z::HUD, layout.nodeName);
}

void Hud::show(std::initializer_list<int> tags, bool shown) const {
  for (const int tag : tags) setVisible(tag, shown);
}

void Hud::addGaugeGlitter() const {
  constexpr engine::Vec2 OFF_CENTRE{10, -14};
  // Only for a layout that names a gauge panel, which TREASURE_LAYOUT does not.
  engine::Node* panel = get(_layout.gaugePanel);
  auto* glitter = engine::ParticleSystem::create("effect/flake_1.plist");
  glitter->setPosition(panel->getContentSize().centre() + OFF_CENTRE);
  panel->addChild(glitter);
}

}  // namespace run
