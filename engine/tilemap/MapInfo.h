#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

using MapProperties = std::map<std::string, std::string, std::less<>>;

// One object of a map, in the map's pixels from its bottom left corner.
struct MapObject {
  int x = 0;  // the left edge
  int y = 0;  // the bottom edge
  int width = 0;
  int height = 0;
  MapProperties properties{};  // with its "name" and "type", when it has them

  bool operator==(const MapObject&) const = default;

  int right() const { return x + width; }
  int top() const { return y + height; }

  // The fallback stands for a property that is missing or is no whole number.
  int getInt(std::string_view key, int fallback = 0) const;
  void setInt(std::string_view key, int value);
};

struct ObjectGroup {
  std::string name;
  std::vector<MapObject> objects;
  MapProperties properties;
};

struct Tileset {
  uint32_t firstGid = 1;
  uint32_t tileCount = 0;
  int tileWidth = 0;
  int tileHeight = 0;
  int columns = 0;
  int margin = 0;
  int spacing = 0;
  std::string image;  // an asset path

  bool holds(uint32_t gid) const { return gid >= firstGid && gid - firstGid < tileCount; }
};

struct TileLayerInfo {
  // A cell is a tile's global id, 0 for none, with these flags.
  static constexpr uint32_t FLIPPED_HORIZONTALLY = 1u << 31;
  static constexpr uint32_t FLIPPED_VERTICALLY = 1u << 30;
  static constexpr uint32_t FLIPPED_DIAGONALLY = 1u << 29;
  static constexpr uint32_t GID_MASK = (1u << 28) - 1;

  std::string name;
  int columns = 0;
  int rows = 0;
  bool isVisible = true;
  float opacity = 1;
  std::vector<uint32_t> cells;  // row by row from the top
  MapProperties properties;
};

// An orthogonal TMX map as plain data.
struct MapInfo {
  int columns = 0;
  int rows = 0;
  int tileWidth = 0;
  int tileHeight = 0;
  std::vector<Tileset> tilesets;  // in order of their first global ids
  std::vector<TileLayerInfo> layers;
  std::vector<ObjectGroup> objectGroups;
  MapProperties properties;
  std::map<uint32_t, MapProperties> tileProperties;  // by global id

  // Both are safe on any thread and throw a `FormatError` that names the file. External tilesets
  // and images are looked for beside `path`.
  static MapInfo load(std::string_view path);
  static MapInfo parse(std::string_view xml, std::string_view path);

  // The set that holds this tile, or null.
  const Tileset* tilesetOf(uint32_t gid) const;
};

}  // namespace engine
