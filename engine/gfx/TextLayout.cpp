/*
 * Breaks text into lines, shrinks it to its box, places each character, and later draws the result
 * in up to three coats. The constructor does all the measuring once and keeps the pens in points,
 * with y upwards from the bottom of the box; drawing only converts them to pixels and renders the
 * glyphs. Line widths and advances are in font sizes, so they must be multiplied by the font size
 * before they meet the box. The stored style holds the shrunken font size, which drawing depends
 * on.
 */
#include "engine/gfx/TextLayout.h"

#include <cctype>
#include <limits>

#include "engine/base/Utf8.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// Chinese characters fill a square whose middle lies this many font sizes above the baseline.
constexpr float MIDDLE_ABOVE_BASELINE = 0.36f;
// Shrinking stops once the size is no longer above this. A style that asks for less keeps its own
// size.
constexpr float SMALLEST_FONT_SIZE = 8;
constexpr float LARGEST_FONT_SIZE = 512;
constexpr float SHRINK_STEP = 0.95f;
// Taking advances from infinity leaves infinity, so only a newline can end such a line.
constexpr float UNLIMITED = std::numeric_limits<float>::infinity();
// The space at the end keeps a blank on the line before the break.
constexpr std::u32string_view NEVER_BEGINS_A_LINE = U"，。！？、：；）》」”…%,.!?:;) ";

struct Line {
  std::u32string_view characters;
  float width = 0;  // in font sizes
};

Line measure(std::u32string_view characters, Font font) {
  Line line{characters};
  for (const char32_t character : characters) line.width += glyphs::advance(font, character);
  return line;
}

// The index must be at least 1. Letters and digits of ASCII hold together as words, while other
// characters may part anywhere but before closing punctuation. The test for ASCII also keeps
// isalnum within the range it is defined for.
bool mayBreakBefore(std::u32string_view text, size_t index) {
  const auto isWordLetter = [](char32_t c) { return c < 0x80 && std::isalnum(c); };
  if (isWordLetter(text[index - 1]) && isWordLetter(text[index])) return false;
  return NEVER_BEGINS_A_LINE.find(text[index]) == std::u32string_view::npos;
}

// How many characters make the first line. `room` is in font sizes.
size_t firstLineLength(std::u32string_view text, Font font, float room) {
  size_t lastBreak = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') return i;
    // Noted before the width is checked, because the character that overflows may itself begin the
    // next line. With a room of 3 and advances of 1, the fourth character overflows at i = 3 and
    // the line keeps three.
    if (i > 0 && mayBreakBefore(text, i)) lastBreak = i;
    room -= glyphs::advance(font, text[i]);
    // A word too long for the line is cut where it overflows. The first character is taken even if
    // it is too wide, or breakLines would never get on.
    if (room < 0 && i > 0) return lastBreak > 0 ? lastBreak : i;
  }
  return text.size();
}

std::vector<Line> breakLines(std::u32string_view text, const TextStyle& style) {
  const bool wraps = style.wraps && style.box.width > 0;
  const float room = wraps ? style.box.width / style.fontSize : UNLIMITED;
  std::vector<Line> lines;
  // Runs at least once, so empty text gives one empty line and extentOf has a widest line to find.
  // A newline at the very end adds no further line. The lines are views into the text, which must
  // outlive them.
  do {
    const size_t length = firstLineLength(text, style.font, room);
    lines.push_back(measure(text.substr(0, length), style.font));
    text.remove_prefix(length);
    if (text.starts_with('\n')) text.remove_prefix(1);
  } while (!text.empty());
  return lines;
}

Size extentOf(const std::vector<Line>& lines, const TextStyle& style) {
  const float widest = std::ranges::max(lines, {}, &Line::width).width;
  return Size{widest, lines.size() * style.lineHeight} * style.fontSize;
}

bool fitsBox(const std::vector<Line>& lines, const TextStyle& style) {
  const Size extent = extentOf(lines, style);
  // The last line needs no spacing beyond its own font size. Two lines of size 20 at a line height
  // of 1.25 extend over 50 points but need only 45.
  const float inkHeight = extent.height - (style.lineHeight - 1) * style.fontSize;
  return (style.box.width <= 0 || extent.width <= style.box.width) &&
         (style.box.height <= 0 || inkHeight <= style.box.height);
}

// Shrinks the style's font until the lines fit its box.
std::vector<Line> fitLines(std::u32string_view text, TextStyle& style) {
  // At least 1, since breakLines divides by it.
  style.fontSize = std::clamp(style.fontSize, 1.0f, LARGEST_FONT_SIZE);
  std::vector<Line> lines = breakLines(text, style);
  while (!fitsBox(lines, style) && style.fontSize > SMALLEST_FONT_SIZE) {
    // Rounding down takes off a point or more each time, as from 24 to 22 to 20, so the loop ends.
    // Lines are broken anew because a smaller font fits more characters in each. At the smallest
    // size the text may still overflow.
    style.fontSize = std::floor(style.fontSize * SHRINK_STEP);
    lines = breakLines(text, style);
  }
  return lines;
}

// The share of the spare room that goes before the text.
template <class Align>
float leadingShare(Align align) {
  // Relies on the order of the enumerators: 0, 1 and 2 give 0, 0.5 and 1.
  return static_cast<int>(align) / 2.0f;
}

// Upright, unscaled text is crispest on whole pixels.
Affine snappedToPixels(Affine transform, float pixelsPerPoint) {
  if (transform.a == 1 && transform.d == 1) {
    // At 2 pixels per point, 10.3 becomes 21 / 2 = 10.5. glyphQuad rounds the pens, so the shift
    // is what could still fall between pixels.
    transform.tx = std::round(transform.tx * pixelsPerPoint) / pixelsPerPoint;
    transform.ty = std::round(transform.ty * pixelsPerPoint) / pixelsPerPoint;
  }
  return transform;
}

// From the colour at the bottom of a glyph to that at the top of a Chinese character.
struct Gradient {
  Color bottom;
  Color top;
  float pixelSize;
  Color tint;

  Color at(int pixelsAboveBaseline) const {
    // Moves the middle of a Chinese character to 0.5. At a pixel size of 50, the colours run from
    // 7 pixels below the baseline to 43 above it, and 18 above is halfway.
    const float height = pixelsAboveBaseline / pixelSize - MIDDLE_ABOVE_BASELINE + 0.5f;
    return Color::mix(bottom, top, std::clamp(height, 0.0f, 1.0f)) * tint;
  }
};

// The quad of a glyph whose pen stands at `pen`, in pixels on the baseline.
Quad glyphQuad(const Glyph& glyph, Vec2 pen, const Affine& toScreen, const Gradient& gradient) {
  const auto corner = [&](int right, int down) {
    // Rows of the texture count downwards but y goes up, so `down` is subtracted here and added to
    // the texel.
    const Vec2 pixel{std::round(pen.x) + glyph.left + right, std::round(pen.y) + glyph.top - down};
    const Vec2 texel{static_cast<float>(glyph.area.x + right),
                     static_cast<float>(glyph.area.y + down)};
    return Corner{toScreen(pixel), texel, gradient.at(glyph.top - down)};
  };
  const auto [x, y, width, height] = glyph.area;
  return {corner(0, height), corner(width, height), corner(width, 0), corner(0, 0)};
}

}  // namespace

// One coat of the text: its shadow, its outline or its fill.
struct TextLayout::Pass {
  Vec2 offset;
  float outlineWidth = 0;
  Color top;
  Color bottom;
};

TextLayout::TextLayout(std::string_view text, const TextStyle& style) : _style(style) {
  const std::u32string characters = decodeUtf8(text);
  const std::vector<Line> lines = fitLines(characters, _style);
  const Size extent = extentOf(lines, _style);
  _size = {style.box.width > 0 ? style.box.width : extent.width,
           style.box.height > 0 ? style.box.height : extent.height};

  const float fontSize = _style.fontSize;
  const float lineStep = style.lineHeight * fontSize;
  // One line step above the middle of the first line, since the loop steps down before it places
  // anything. For one line of step 25 centred in a height of 100, this gives 100 - 37.5 + 12.5 =
  // 75, and the line lands at 50.
  _end.y =
      _size.height - (_size.height - extent.height) * leadingShare(style.vAlign) + lineStep / 2;
  for (const Line& line : lines) {
    _end = {(_size.width - line.width * fontSize) * leadingShare(style.hAlign), _end.y - lineStep};
    for (const char32_t character : line.characters) {
      _placed.push_back({character, {_end.x, _end.y - MIDDLE_ABOVE_BASELINE * fontSize}});
      _end.x += glyphs::advance(style.font, character) * fontSize;
    }
  }
}

void TextLayout::draw(Renderer& renderer, const Brush& brush) const {
  // Outlines, shadows and glyphs may reach past the box, so the visibility test allows a font size
  // on every side.
  const Vec2 overhang{_style.fontSize, _style.fontSize};
  const Rect reach = Rect::between(-overhang, Vec2{_size.width, _size.height} + overhang);
  if (brush.tint.a == 0 || !renderer.visibleRect().intersects(brush.transform.bounds(reach))) {
    return;
  }
  const float outline = _style.outlineWidth;
  if (_style.shadowColor.a > 0) {
    // The coats go from back to front. The shadow takes the outline's width too, so that it
    // matches the outlined shape.
    drawPass(renderer, brush,
             {_style.shadowOffset, outline, _style.shadowColor, _style.shadowColor});
  }
  if (outline > 0)
    drawPass(renderer, brush, {{}, outline, _style.outlineColor, _style.outlineColor});
  drawPass(renderer, brush, {{}, 0, _style.color, _style.bottomColor.value_or(_style.color)});
}

void TextLayout::drawPass(Renderer& renderer, const Brush& brush, const Pass& pass) const {
  const float density = renderer.pixelsPerPoint();
  const float pixelSize = std::max(1.0f, std::round(_style.fontSize * density));
  // The pens are scaled up to pixels below, and this scales them back to points before the
  // transform applies.
  const Affine toScreen =
      snappedToPixels(brush.transform, density) * Affine{1 / density, 0, 0, 1 / density};
  const Gradient gradient{pass.bottom, pass.top, pixelSize, brush.tint};
  for (const Placed& placed : _placed) {
    const Glyph glyph = glyphs::render(_style.font, placed.character, static_cast<int>(pixelSize),
                                       pass.outlineWidth * density);
    if (!glyph.texture) continue;
    const Vec2 pen = (placed.pen + pass.offset) * density;
    renderer.drawQuad(*glyph.texture, glyphQuad(glyph, pen, toScreen, gradient), brush.blend);
  }
}

}  // namespace engine
