/*
 * Turns one SVG source into drawings, each holding its measures and the text of a document of its
 * own. The constructor parses the source into a private library that falls back on the shared art;
 * then picture() draws the whole root, or frames() draws its children one by one. Both go through
 * drawingOf(), which edits a scratch copy, so the nodes that the library points to stay intact. An
 * earlier picture() would change what frames() finds, as it registers the frames' own ids, which
 * then hide shared ones.
 */
#include "tools/bake/svg/SvgFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/Text.h"
#include "tools/bake/svg/Stamps.h"
#include "tools/bake/svg/Standalone.h"

namespace bake {
namespace {

constexpr float LARGEST_SIDE = 4096;  // pixels
constexpr double LARGEST_NUMBER = 1e6;

// None when the attribute is missing.
std::vector<float> numbersOf(pugi::xml_node svg, const char* name, size_t count) {
  std::vector<float> numbers;
  if (!svg.attribute(name)) return numbers;
  const std::vector<std::string> words = split(svg.attribute(name).value(), " ,");
  for (const std::string& word : words) {
    const std::optional<double> number = toNumber(word);
    if (number && std::abs(*number) <= LARGEST_NUMBER) numbers.push_back(*number);
  }
  // Words that are no number or lie beyond the limit were dropped above, so both counts matter: "0
  // 0 9 x" has four words but three numbers.
  if (words.size() != count || numbers.size() != count) {
    fail(placeOf(svg), fmt::format("\"{}\" takes {} plain number(s)", name, count));
  }
  return numbers;
}

float numberOf(pugi::xml_node svg, const char* name, float fallback) {
  return svg.attribute(name) ? numbersOf(svg, name, 1)[0] : fallback;
}

void measure(pugi::xml_node svg, Drawing& drawing) {
  const std::vector<float> view = numbersOf(svg, "viewBox", 4);
  if (view.empty() || view[2] <= 0 || view[3] <= 0) fail(drawing.place, "needs a viewBox");
  const float aspect = view[2] / view[3];
  // A missing side follows from the other by the aspect of the viewBox. With a view of 200 by 100,
  // a width of 50 alone gives a height of 25, a height of 50 alone gives a width of 100, and
  // neither gives 200 by 100.
  const float height = numberOf(svg, "height", numberOf(svg, "width", view[2]) * view[3] / view[2]);
  const float width = numberOf(svg, "width", svg.attribute("height") ? height * aspect : view[2]);
  drawing.size = {width, height};

  engine::Vec2 scale{width / view[2], height / view[3]};
  if (svg.attribute("preserveAspectRatio").value() != std::string_view("none")) {
    scale.x = scale.y = std::min(scale.x, scale.y);
  }
  // Where the view's origin lies, from the left and from the bottom, with the view centred in the
  // drawing. At scale 1, "-10 -30 40 40" gives 20 - 10 = 10 and 20 - 10 = 10.
  drawing.pivot = {width / 2 - (view[0] + view[2] / 2) * scale.x,
                   height / 2 + (view[1] + view[3] / 2) * scale.y};
}

void checkSize(const Drawing& drawing) {
  const auto [width, height] = drawing.size;
  for (const float side : {width, height}) {
    // Negated as a whole, so that a side that is not a number fails too.
    if (!(side > 0 && drawing.density > 0 && side * drawing.density <= LARGEST_SIDE)) {
      fail(drawing.place, fmt::format("a side must be 1 to {} pixels long", LARGEST_SIDE));
    }
  }
  const std::vector<float>& slice = drawing.slice;
  if (slice.empty()) return;
  // Compared with the size before density is applied, so the slice is in the drawing's units, not
  // in pixels.
  if (std::ranges::min(slice) < 0 || slice[0] + slice[2] > width || slice[1] + slice[3] > height) {
    fail(drawing.place, "the borders of \"data-slice\" do not fit");
  }
}

// The library has them, and hands back those that are used.
void dropDefinitions(pugi::xml_node svg) {
  for (const char* tag : {"defs", "style"}) {
    while (svg.child(tag)) svg.remove_child(tag);
  }
}

}  // namespace

// `_library` must stay declared before `_root`, whose initializer calls it. It keeps a pointer to
// `sharedArt`, which must outlive this object.
SvgFile::SvgFile(const Source& source, const SvgLibrary& sharedArt)
    : _library(&sharedArt), _root(_library.add(source)) {
  // The ids of the frames themselves are left out: a frame "coin" may well use the shared "#coin".
  for (pugi::xml_node child : _root) {
    if (isA(child, "svg")) _library.addIdsBelow(child);
  }
}

Drawing SvgFile::picture() {
  _library.addIdsBelow(_root);
  return drawingOf(_root);
}

std::vector<Drawing> SvgFile::frames() const {
  std::vector<Drawing> frames;
  for (pugi::xml_node child : _root) {
    if (isA(child, "defs") || isA(child, "style") || isA(child, "title")) continue;
    if (!child.attribute("id") || !(isA(child, "svg") || isA(child, "stamp"))) {
      // Stray text has no attributes and so no place of its own; the root's is reported instead.
      fail(placeOf(child.type() == pugi::node_element ? child : _root),
           "a sheet holds only <style>, <defs> and frames: <svg> elements with an id");
    }
    frames.push_back(drawingOf(child));
  }
  if (frames.empty()) fail(placeOf(_root), "a sheet needs a frame");
  return frames;
}

std::string SvgFile::textureName() const {
  const std::string name = _root.attribute("data-texture").value();
  const bool isPlain = name.ends_with(".png") && isName(name.substr(0, name.rfind('.')));
  if (!name.empty() && !isPlain) fail(placeOf(_root), "\"data-texture\" takes a name like a.png");
  return name;
}

Drawing SvgFile::drawingOf(pugi::xml_node original) const {
  pugi::xml_document document;
  pugi::xml_node svg = document.append_copy(original);
  if (original == _root) dropDefinitions(svg);
  svg = expandStamps(svg, _library);
  Drawing drawing;
  drawing.id = svg.attribute("id").value();
  // Set before measure() and checkSize(), which report their failures with it.
  drawing.place = placeOf(svg);
  measure(svg, drawing);
  // The frame's own density wins, then that of the sheet, then 1.
  drawing.density = numberOf(svg, "data-density", numberOf(_root, "data-density", 1));
  drawing.slice = numbersOf(svg, "data-slice", 4);
  checkSize(drawing);

  svg.remove_attribute("id");
  setAttribute(svg, "width", fmt::format("{}", drawing.size.width));
  setAttribute(svg, "height", fmt::format("{}", drawing.size.height));
  setAttribute(svg, "data-density", fmt::format("{}", drawing.density));
  drawing.svg = standaloneSvg(svg, _library, _root);
  return drawing;
}

}  // namespace bake
