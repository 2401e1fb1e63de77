#pragma once

#include <initializer_list>

#include "engine/ui/Layout.h"
#include "game/run/HudLayout.h"

namespace run {

// The layout over a run. What its widgets show is up to the pieces.
class Hud : public engine::ui::Layout {
 public:
  Hud(engine::Node& scene, const HudLayout& layout);

  const HudLayout& layout() const { return _layout; }
  engine::ui::Widget& operator[](int tag) const { return *get(tag); }

  void show(std::initializer_list<int> tags, bool shown = true) const;
  void hide(std::initializer_list<int> tags) const { show(tags, false); }

  // The glitter inside the gauge that coins fill.
  void addGaugeGlitter() const;

 private:
  HudLayout _layout;
};

}  // namespace run
