#pragma once

#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "engine/ui/Widget.h"
#include "game/run/HudLayout.h"

namespace run {

// The layout over a run, with its widgets at hand by tag. What they show is up to the pieces.
class Hud {
 public:
  Hud(engine::Node& scene, const HudLayout& layout);

  const HudLayout& layout() const { return _layout; }
  engine::ui::Widget& root() const { return *_root; }

  // A widget that the layout lacks logs an error once and is stood in for.
  engine::ui::Widget& operator[](int tag);

  void setVisible(std::initializer_list<int> tags, bool visible);
  void show(std::initializer_list<int> tags) { setVisible(tags, true); }
  void hide(std::initializer_list<int> tags) { setVisible(tags, false); }

  void setText(int tag, std::string_view text);
  void setNumber(int tag, int number);
  void setPercent(int tag, float percent);

  // The glitter inside the gauge that coins fill.
  void addGaugeGlitter();

 private:
  template <class Kind>
  Kind& find(int tag);

  HudLayout _layout;
  engine::Handle<engine::ui::Widget> _root;
  std::unordered_map<int, engine::Handle<engine::ui::Widget>> _found;
};

}  // namespace run
