#include "game/run/Hud.h"

#include "data/GameLog.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Caption.h"
#include "engine/ui/LayoutLoader.h"
#include "game/run/ZOrder.h"

namespace run {

using engine::ui::Widget;

Hud::Hud(engine::Node& scene, const HudLayout& layout)
    : _layout(layout), _root(engine::ui::loadLayout(layout.file)) {
  scene.addChild(_root, z::HUD, layout.nodeName);
}

template <class Kind>
Kind& Hud::find(int tag) {
  engine::Handle<Widget>& known = _found[tag];
  if (!known) known = dynamic_cast<Widget*>(_root->findByTag(tag));
  if (!dynamic_cast<Kind*>(known.get())) {
    gameLog.error("{} lacks widget {}, or it is of another kind", _layout.file, tag);
    known = engine::make<Kind>();
  }
  return static_cast<Kind&>(*known);
}

Widget& Hud::operator[](int tag) {
  return find<Widget>(tag);
}

void Hud::setVisible(std::initializer_list<int> tags, bool visible) {
  for (const int tag : tags) find<Widget>(tag).setVisible(visible);
}

void Hud::setText(int tag, std::string_view text) {
  find<engine::ui::Caption>(tag).setString(text);
}

void Hud::setNumber(int tag, int number) {
  setText(tag, std::to_string(number));
}

void Hud::setPercent(int tag, float percent) {
  find<engine::ui::Bar>(tag).setPercent(percent);
}

void Hud::addGaugeGlitter() {
  constexpr engine::Vec2 OFF_CENTRE{10, -14};
  Widget& panel = find<Widget>(_layout.gaugePanel);
  auto* glitter = engine::ParticleSystem::create("effect/flake_1.plist");
  glitter->setPosition(panel.getContentSize().centre() + OFF_CENTRE);
  panel.addChild(glitter);
}

}  // namespace run
