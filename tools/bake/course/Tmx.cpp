/*
 * Writes one plane of a chunk as a TMX map. Placements are first laid into a grid in which a cell
 * collects its tiles from back to front; addLayers then turns each depth of these stacks into a
 * layer, and addObjects sorts the objects into groups by name. The plane measures upwards from its
 * lower edge and TMX downwards from the top, so both lay and addObject turn heights over.
 */
#include "tools/bake/course/Tmx.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/course/Xml.h"

namespace bake {
namespace {

using Stack = std::vector<int>;  // the tiles of one cell, from the back

void lay(const Placement& placement, int columns, std::vector<Stack>& cells) {
  const Pattern& pattern = *placement.pattern;
  for (int row = 0; row < pattern.rows(); ++row) {
    // The pattern's pivot row lands at CHUNK_ROWS - placement.row. With a pivot row of 2 and a
    // placement at row 3, the top row of the pattern is at CHUNK_ROWS - 5.
    const int y = CHUNK_ROWS - placement.row - pattern.pivotRow + row;
    for (int index = 0; index < placement.length; ++index) {
      const int x = placement.column - pattern.pivotColumn + index;
      // A pattern may stick out of the chunk; what lies outside is cut off. Without this, a column
      // past the right edge would end up in the next row.
      if (x < 0 || x >= columns || y < 0 || y >= CHUNK_ROWS) continue;
      const int column = pattern.columnAt(index, placement.length);
      if (const int tile = pattern.tiles[row * pattern.columns + column]) {
        cells[y * columns + x].push_back(tile);
      }
    }
  }
}

// Row by row from the top.
std::vector<Stack> cellsOf(const Plane& plane, int columns) {
  std::vector<Stack> cells(columns * CHUNK_ROWS);
  // Ground goes in last and so lies in front of everything else, whatever the order of the
  // placements.
  for (const bool isGround : {false, true}) {
    for (const Placement& placement : plane.placements) {
      if (placement.isGround == isGround) lay(placement, columns, cells);
    }
  }
  return cells;
}

std::string csvOf(const std::vector<Stack>& cells, size_t depth, size_t columns) {
  std::string csv;
  for (size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) csv += ',';
    if (i % columns == 0) csv += '\n';
    // A cell with the tiles 5 and 9 gives 5 at depth 0, 9 at depth 1 and 0, which is empty, from
    // there on.
    csv += std::to_string(depth < cells[i].size() ? cells[i][depth] : 0);
  }
  return csv + '\n';
}

// Even an empty plane has a layer: the game takes a chunk's length from it.
void addLayers(pugi::xml_node map, const Plane& plane, int columns) {
  const std::vector<Stack> cells = cellsOf(plane, columns);
  // Needs at least one cell, so columns must be 1 or more.
  const size_t deepest = std::ranges::max(cells, {}, &Stack::size).size();
  for (size_t depth = 0; depth < std::max<size_t>(deepest, 1); ++depth) {
    const std::string name = "tiles" + std::to_string(depth + 1);
    const pugi::xml_node layer =
        addElement(map, "layer", {{"name", name}, {"width", columns}, {"height", CHUNK_ROWS}});
    addElement(layer, "data", {{"encoding", "csv"}}).text() = csvOf(cells, depth, columns).c_str();
  }
}

void addObject(pugi::xml_node group, const Object& object) {
  const auto whole = [](float length) { return static_cast<int>(std::lround(length)); };
  const int height = whole(object.box.size.height);
  const pugi::xml_node element =
      addElement(group, "object",
                 {{"x", whole(object.box.minX())},
                  {"y", CHUNK_ROWS * CELL - whole(object.box.minY()) - height},
                  {"width", whole(object.box.size.width)},
                  {"height", height}});
  if (object.properties.empty()) return;
  const pugi::xml_node properties = addElement(element, "properties");
  for (const auto& [name, value] : object.properties) {
    addElement(properties, "property", {{"name", name}, {"value", value}});
  }
}

void addObjects(pugi::xml_node map, const Plane& plane) {
  std::map<std::string, pugi::xml_node> groups;
  for (const Object& object : plane.objects) {
    pugi::xml_node& group = groups[object.group];
    // A new entry in the map is a null node, so a group is created with its first object and empty
    // groups are not written.
    if (!group) group = addElement(map, "objectgroup", {{"name", object.group}});
    addObject(group, object);
  }
}

}  // namespace

std::string toTmx(const Plane& plane, int columns, const std::string& tileSetFile) {
  pugi::xml_document document;
  const pugi::xml_node map = addElement(document, "map",
                                        {{"version", "1.8"},
                                         {"orientation", "orthogonal"},
                                         {"width", columns},
                                         {"height", CHUNK_ROWS},
                                         {"tilewidth", CELL},
                                         {"tileheight", CELL}});
  // With a first id of 1, the tile ids of the patterns can stand in the layers unchanged, and 0
  // stays free for empty cells.
  addElement(map, "tileset", {{"firstgid", 1}, {"source", tileSetFile}});
  addLayers(map, plane, columns);
  addObjects(map, plane);
  return textOf(document);
}

}  // namespace bake
