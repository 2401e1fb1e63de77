/*
 * Writes a tile set to TSX and reads it back, with each pattern packed into one property as a row
 * of numbers. toText and fromText must agree on the order of those numbers, and the tiles come
 * last because they run to the end of the text. columnAt is separate from this: it picks the
 * columns to show when a pattern is stretched.
 */
#include "tools/bake/course/TileSet.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "tools/bake/course/Xml.h"

namespace bake {
namespace {

std::string toText(const Pattern& pattern) {
  return fmt::format("{} {} {} {} {} {}", pattern.columns, pattern.pivotColumn, pattern.pivotRow,
                     pattern.leftCap, pattern.rightCap, fmt::join(pattern.tiles, " "));
}

Pattern fromText(const std::string& text) {
  std::istringstream numbers(text);
  Pattern pattern;
  numbers >> pattern.columns >> pattern.pivotColumn >> pattern.pivotRow >> pattern.leftCap >>
      pattern.rightCap;
  pattern.tiles.assign(std::istream_iterator<int>(numbers), {});
  return pattern;
}

}  // namespace

int Pattern::columnAt(int index, int length) const {
  if (!stretches()) return index;
  // With 8 columns, caps of 2 and a length of 14, the room is 10: two bays from index 3 to 10, and
  // one spare column on either side. The columns shown are 0 1 1 2 3 4 5 2 3 4 5 6 6 7. An odd
  // spare column goes to the right.
  const int room = length - leftCap - rightCap;
  const int baysStart = leftCap + room % BAY / 2;
  const int baysEnd = baysStart + room / BAY * BAY;
  if (index < baysStart) return std::min(index, leftCap - 1);
  if (index >= baysEnd) return columns - std::min(length - index, rightCap);
  // Stretching needs at least one column between the caps, or this would divide by 0.
  return leftCap + (index - baysStart) % (columns - leftCap - rightCap);
}

std::string TileSet::toTsx() const {
  pugi::xml_document document;
  const pugi::xml_node set = addElement(document, "tileset",
                                        {{"name", "tiles"},
                                         {"tilewidth", CELL},
                                         {"tileheight", CELL},
                                         {"margin", MARGIN},
                                         {"spacing", 2 * MARGIN},
                                         {"tilecount", tileCount},
                                         {"columns", COLUMNS}});
  const pugi::xml_node properties = addElement(set, "properties");
  for (const auto& [name, pattern] : patterns) {
    addElement(properties, "property", {{"name", name}, {"value", toText(pattern)}});
  }
  addElement(set, "image", {{"source", image}, {"width", imageWidth()}, {"height", imageHeight()}});
  return textOf(document);
}

TileSet TileSet::fromTsx(const std::string& tsx) {
  pugi::xml_document document;
  document.load_string(tsx.c_str());
  const pugi::xml_node root = document.child("tileset");
  // Margin, spacing and columns are not read back, for they are constants here.
  TileSet set{root.child("image").attribute("source").value(),
              root.attribute("tilecount").as_int()};
  for (const pugi::xml_node property : root.child("properties")) {
    set.patterns[property.attribute("name").value()] =
        fromText(property.attribute("value").value());
  }
  return set;
}

}  // namespace bake
