#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/gfx/Glyphs.h"

namespace engine {

class Renderer;
struct Brush;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
  float fontSize = 24;
  Font font = Font::Display;
  Color color;
  std::optional<Color> bottomColor;  // the fill runs from `color` at the top to this
  float outlineWidth = 0;
  Color outlineColor = BLACK;
  Vec2 shadowOffset;
  Color shadowColor = CLEAR;
  float lineHeight = 1.25f;  // in font sizes

  // Lines wrap at the box's width, and the text shrinks if it would still overflow. A side of 0
  // follows the text.
  Size box;
  bool wraps = true;  // false: one line that only shrinks
  HAlign hAlign = HAlign::Left;
  VAlign vAlign = VAlign::Top;
};

// A text broken into lines and placed in its box, ready to be drawn any number of times.
class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(std::string_view text, const TextStyle& style);

  Size size() const { return _size; }

  // Where a next character would stand: the middle of the line's height.
  Vec2 endPosition() const { return _end; }

  void draw(Renderer& renderer, const Brush& brush) const;

 private:
  struct Placed {
    char32_t character;
    Vec2 pen;  // on the baseline
  };
  struct Pass;

  void drawPass(Renderer& renderer, const Brush& brush, const Pass& pass) const;

  TextStyle _style;
  std::vector<Placed> _placed;
  Size _size;
  Vec2 _end;
};

}  // namespace engine
