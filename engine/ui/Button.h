#pragma once

#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace engine::ui {

// A picture that shows its press. Without a picture for being pressed or disabled, it dips and
// darkens, or greys out, together with its children.
class Button : public ImageView {
 public:
  Button() { setTouchEnabled(true); }

  void setPressedImage(std::string_view name) { _pressedImage = frames::namedOrFile(name); }
  void setDisabledImage(std::string_view name) { _disabledImage = frames::namedOrFile(name); }

  // Its caption: a child at its middle, made on first use.
  Text* title();

  // The wheel cannot press it, and scrolls the list that it lies on.
  bool passesWheel() const override { return true; }

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;
  void drawWithChildren(Renderer& renderer, const Brush& brush) override;

 private:
  const SpriteFrame* _pressedImage = nullptr;
  const SpriteFrame* _disabledImage = nullptr;
  Handle<Text> _title;
};

}  // namespace engine::ui
