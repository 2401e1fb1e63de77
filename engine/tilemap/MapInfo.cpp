/*
 * Parses TMX text with pugixml into a `MapInfo` of plain values and reports bad input as a
 * `FormatError`. `MapInfo::parse` checks the document's root, then `parseMap` fills the map in a
 * fixed order: sizes, tilesets, layers, objects. Layers look their tiles up in the tilesets, and
 * objects need the map's height to turn their y around, so the later steps rely on the earlier
 * ones. Text is copied into strings, so nothing in the result points into the parsed document.
 */
#include "engine/tilemap/MapInfo.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>

#include "engine/base/Files.h"
#include "engine/tilemap/TileData.h"

namespace engine {
namespace {

using Element = pugi::xml_node;

// Far above any real map, and low enough that no sum or product of them overflows.
constexpr int LARGEST_SIDE = 1 << 14;
// Compared with columns times rows in `parseLayer`. Two sides at their limit give 2^28, which
// still fits an int, so the product can be taken before the check.
constexpr int MOST_CELLS = 1 << 22;
constexpr int LARGEST_NUMBER = 1 << 28;

// The whole text has to be the number: "12" passes, while "12px", " 12", an empty text and, for an
// int, "1.5" or a value out of range give nothing.
template <class T>
std::optional<T> toNumber(std::string_view text) {
  T value{};
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

// A missing attribute counts as 0.
int numberOf(Element element, const char* name, int least, int most) {
  const std::optional<double> value = toNumber<double>(element.attribute(name).as_string("0"));
  // The test is negated so that "nan", which `from_chars` accepts, fails as well. A missing
  // attribute throws too when `least` is 1, which makes it required.
  if (!value || !(*value >= least && *value <= most)) {
    throw FormatError(
        fmt::format("<{}> needs \"{}\" from {} to {}", element.name(), name, least, most));
  }
  // A fraction is accepted and cut toward zero, so 12.7 becomes 12.
  return static_cast<int>(*value);
}

int sideOf(Element element, const char* name) {
  return numberOf(element, name, 1, LARGEST_SIDE);
}

int coordinateOf(Element element, const char* name) {
  return numberOf(element, name, -LARGEST_NUMBER, LARGEST_NUMBER);
}

// The parser would pass over text outside the elements, so a damaged start could go unnoticed.
Element rootOf(pugi::xml_document& document, std::string_view xml, const char* name) {
  const pugi::xml_parse_result result =
      document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_fragment);
  if (!result) throw FormatError(fmt::format("{} at byte {}", result.description(), result.offset));
  // Line breaks between elements do not count, since `parse_default` drops text that is all
  // whitespace.
  const auto isText = [](Element node) { return node.type() == pugi::node_pcdata; };
  if (std::ranges::any_of(document.children(), isText)) {
    throw FormatError(fmt::format("there is text outside <{}>", name));
  }
  if (!document.child(name)) throw FormatError(fmt::format("there is no <{}>", name));
  // The node points into `document`, which must outlive it.
  return document.child(name);
}

// Takes the `value` attribute or, without one, the property's own text. A repeated name keeps its
// last value, and an owner without <properties> gives an empty map.
MapProperties propertiesOf(Element owner) {
  MapProperties properties;
  for (const Element property : owner.child("properties").children("property")) {
    properties[property.attribute("name").value()] =
        property.attribute("value").as_string(property.child_value());
  }
  return properties;
}

void addTileset(MapInfo& map, Element element, uint32_t firstGid, std::string_view path) {
  const Element image = element.child("image");
  Tileset set{.firstGid = firstGid,
              .tileWidth = sideOf(element, "tilewidth"),
              .tileHeight = sideOf(element, "tileheight"),
              .margin = numberOf(element, "margin", 0, LARGEST_SIDE),
              .spacing = numberOf(element, "spacing", 0, LARGEST_SIDE),
              .image = siblingPath(path, image.attribute("source").value())};
  // The last tile has no spacing after it, so one spacing is added before dividing. With margin 1,
  // spacing 2 and tiles of 32, a side of 67 gives (67 - 1 + 2) / 34 = 2. A margin beyond the
  // picture gives 0 tiles, and then the set holds no id.
  const auto tilesAlong = [&](const char* side, int tileSide) {
    return std::max(0, sideOf(image, side) - set.margin + set.spacing) / (tileSide + set.spacing);
  };
  set.columns = tilesAlong("width", set.tileWidth);
  set.tileCount = set.columns * tilesAlong("height", set.tileHeight);
  for (const Element tile : element.children("tile")) {
    // Ids in a set count from 0 and are stored as global ones: id 4 in a set that starts at 101
    // goes under 105.
    map.tileProperties[firstGid + numberOf(tile, "id", 0, LARGEST_NUMBER)] = propertiesOf(tile);
  }
  map.tilesets.push_back(std::move(set));
}

void addInlineOrExternalTileset(MapInfo& map, Element element, std::string_view path) {
  // An external set takes its first id from the map's element too. It is at least 1 because 0
  // marks an empty cell.
  const uint32_t firstGid = numberOf(element, "firstgid", 1, LARGEST_NUMBER);
  if (!element.attribute("source")) return addTileset(map, element, firstGid, path);
  const std::string source = siblingPath(path, element.attribute("source").value());
  pugi::xml_document document;
  try {
    // The set's own path is passed on, so its image is looked for beside the set and not beside
    // the map.
    addTileset(map, rootOf(document, readAsset(source), "tileset"), firstGid, source);
  } catch (const FormatError& error) {
    throw FormatError(source + ": " + error.what());
  }
}

TileLayerInfo parseLayer(const MapInfo& map, Element element) {
  TileLayerInfo layer{.name = element.attribute("name").value(),
                      .columns = sideOf(element, "width"),
                      .rows = sideOf(element, "height"),
                      .isVisible = element.attribute("visible").as_bool(true),
                      .opacity = element.attribute("opacity").as_float(1),
                      .properties = propertiesOf(element)};
  // This has to come before decoding, which reserves four bytes a cell for packed data: 2^22 cells
  // take 16 MiB.
  if (layer.columns * layer.rows > MOST_CELLS) throw FormatError("a tile layer is too large");
  const Element data = element.child("data");
  layer.cells = decodeTileData(data.child_value(), data.attribute("encoding").value(),
                               data.attribute("compression").value(), layer.columns * layer.rows);
  for (const uint32_t cell : layer.cells) {
    const uint32_t gid = cell & TileLayerInfo::GID_MASK;
    if (gid != 0 && !map.tilesetOf(gid)) throw FormatError(fmt::format("no tile {}", gid));
  }
  return layer;
}

MapObject parseObject(const MapInfo& map, Element element) {
  MapObject object{.x = coordinateOf(element, "x"),
                   .width = coordinateOf(element, "width"),
                   .height = coordinateOf(element, "height"),
                   .properties = propertiesOf(element)};
  // The file counts y downward, to the top of a shape but to the bottom of a tile.
  const int bottom = coordinateOf(element, "y") + (element.attribute("gid") ? 0 : object.height);
  // In a map 320 high, a shape with y 64 and height 32 has its bottom at 96 and gets y 224. A tile
  // object with y 96 gets the same.
  object.y = map.rows * map.tileHeight - bottom;
  for (const char* key : {"name", "type"}) {
    // `emplace` keeps an entry that is already there, so a custom property called "name" wins over
    // the attribute.
    if (element.attribute(key)) object.properties.emplace(key, element.attribute(key).value());
  }
  return object;
}

ObjectGroup parseObjectGroup(const MapInfo& map, Element element) {
  ObjectGroup group{.name = element.attribute("name").value(), .properties = propertiesOf(element)};
  for (const Element object : element.children("object")) {
    group.objects.push_back(parseObject(map, object));
  }
  return group;
}

MapInfo parseMap(Element root, std::string_view path) {
  if (std::string_view(root.attribute("orientation").value()) != "orthogonal") {
    throw FormatError("only orthogonal maps are supported");
  }
  MapInfo map{.columns = sideOf(root, "width"),
              .rows = sideOf(root, "height"),
              .tileWidth = sideOf(root, "tilewidth"),
              .tileHeight = sideOf(root, "tileheight"),
              .properties = propertiesOf(root)};
  for (const Element set : root.children("tileset")) addInlineOrExternalTileset(map, set, path);
  // If the ranges of two sets overlap, this order makes `tilesetOf` choose the one that starts
  // lower.
  std::ranges::sort(map.tilesets, {}, &Tileset::firstGid);
  for (const Element layer : root.children("layer")) map.layers.push_back(parseLayer(map, layer));
  for (const Element group : root.children("objectgroup")) {
    map.objectGroups.push_back(parseObjectGroup(map, group));
  }
  return map;
}

}  // namespace

int MapObject::getInt(std::string_view key, int fallback) const {
  const auto found = properties.find(key);
  return found != properties.end() ? toNumber<int>(found->second).value_or(fallback) : fallback;
}

void MapObject::setInt(std::string_view key, int value) {
  properties[std::string(key)] = std::to_string(value);
}

MapInfo MapInfo::load(std::string_view path) {
  return parse(readAsset(path), path);
}

MapInfo MapInfo::parse(std::string_view xml, std::string_view path) {
  try {
    pugi::xml_document document;
    return parseMap(rootOf(document, xml, "map"), path);
  } catch (const FormatError& error) {
    throw FormatError(fmt::format("{}: {}", path, error.what()));
  }
}

// Expects an id without flip flags. The pointer is good until `tilesets` changes or the map is
// gone.
const Tileset* MapInfo::tilesetOf(uint32_t gid) const {
  const auto found =
      std::ranges::find_if(tilesets, [gid](const Tileset& set) { return set.holds(gid); });
  return found != tilesets.end() ? &*found : nullptr;
}

}  // namespace engine
