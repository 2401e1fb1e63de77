#pragma once

#include "engine/ui/ImageView.h"

namespace engine::ui {

// A container, anchored at its bottom left, with an optional fill and picture behind its children.
class Panel : public ImageView {
 public:
  Panel() { setAnchorPoint(ANCHOR_BOTTOM_LEFT); }

  void setFill(Color fill) { _fill = fill; }

  // Whether the children are cut off at its box.
  void setClipping(bool clips) { _clips = clips; }

  // Whether what lies behind stands still, or its fill hides so much of it, that a picture of it,
  // some tenths of a second old, may stand in for it. See `Renderer::freezeBelow`.
  void setFreezing(bool freezes) { _freezes = freezes; }

  std::optional<Rect> clippingRect() const override;

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  Color _fill = CLEAR;
  bool _clips = false;
  bool _freezes = false;
};

}  // namespace engine::ui
