#pragma once

#include <vector>

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/MapInfo.h"

namespace engine {

// One tile layer of a map, as large as the map and anchored at its bottom left. It draws only the
// tiles in view.
class TileLayer : public Node {
 public:
  static TileLayer* create(TileLayerInfo layer, const MapInfo& map);
  TileLayer(TileLayerInfo layer, const MapInfo& map);

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  struct Source {
    Tileset tileset;
    Handle<Texture> texture;
  };

  void drawCell(Renderer& renderer, const Brush& brush, int column, int row) const;

  TileLayerInfo _layer;
  Size _cellSize;
  Size _largestTile;
  std::vector<Source> _sources;
};

}  // namespace engine
