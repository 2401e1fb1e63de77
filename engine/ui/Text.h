#pragma once

#include "engine/gfx/TextLayout.h"
#include "engine/ui/Caption.h"

namespace engine::ui {

// A text in a font. Its size is its style's box, or else the text's.
class Text : public Caption {
 public:
  const TextStyle& getStyle() const { return _style; }
  void setStyle(const TextStyle& style);

 protected:
  void layOut() override;
  void draw(Renderer& renderer, const Brush& brush) override;

  const TextLayout& shown() const { return _layout; }

 private:
  TextStyle _style;
  TextLayout _layout;
};

}  // namespace engine::ui
