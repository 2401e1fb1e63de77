#pragma once

#include "engine/gfx/Texture.h"

namespace engine {

enum class Font {
  Display,  // Smiley Sans: narrow and lively, the game's voice
  Plain     // WenQuanYi Micro Hei: for long or small text
};

// A rendered character in the glyph atlas, white on transparent.
struct Glyph {
  Texture* texture = nullptr;  // null when there is nothing to draw
  PixelRect area;
  int left = 0;  // pixels from the pen to the area's left edge
  int top = 0;   // pixels from the baseline up to the area's top edge
};

// Each font stands in for the other; a character that neither has takes no room and draws nothing.
namespace glyphs {

// How far the pen moves, in font sizes.
float advance(Font font, char32_t character);

// `outlinePixels` above 0 gives the character grown by that much, to be drawn beneath it.
Glyph render(Font font, char32_t character, int pixelSize, float outlinePixels);

}  // namespace glyphs
}  // namespace engine
