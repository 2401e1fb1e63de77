#pragma once

#include "engine/gfx/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

// A text outside any layout, anchored at its middle. Its size is its box, or else the text's.
class Label : public Node {
 public:
  static Label* create(std::string_view text, const TextStyle& style);
  Label(std::string_view text, const TextStyle& style);

  const std::string& getString() const { return _text; }
  void setString(std::string_view text);

  const TextStyle& getStyle() const { return _style; }
  void setStyle(const TextStyle& style);

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  void layOut();

  std::string _text;
  TextStyle _style;
  TextLayout _layout;
};

}  // namespace engine
