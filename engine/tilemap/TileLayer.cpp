/*
 * Draws a tile layer as one textured quad per visible tile. The constructor copies the tilesets
 * and loads their textures, so the map is not needed afterwards. `draw` brings the visible
 * rectangle into the layer's own space and turns it into a range of cells, and `drawCell` finds
 * the tileset, the place and the flipped picture corners for one of them.
 */
#include "engine/tilemap/TileLayer.h"

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

Size sizeOf(int width, int height) {
  return {static_cast<float>(width), static_cast<float>(height)};
}

// Where a corner of the tile, as a fraction from its top left, finds its pixel.
Vec2 flipped(Vec2 corner, uint32_t cell) {
  // The mirroring comes before the swap because this goes from the screen back to the picture, the
  // reverse of how TMX applies the flags. With the horizontal and diagonal flags, the top left (0,
  // 0) becomes (1, 0) and then (0, 1), the picture's bottom left.
  if (cell & TileLayerInfo::FLIPPED_VERTICALLY) corner.y = 1 - corner.y;
  if (cell & TileLayerInfo::FLIPPED_HORIZONTALLY) corner.x = 1 - corner.x;
  if (cell & TileLayerInfo::FLIPPED_DIAGONALLY) std::swap(corner.x, corner.y);
  return corner;
}

// The pixel of the set's picture at a point of one of its tiles, given as a fraction from the
// tile's top left.
Vec2 pixelOf(const Tileset& set, int tile, Vec2 inTile) {
  // With margin 1, spacing 2, tiles of 32 and 4 columns, tile 5 is in column 1 of row 1 and starts
  // at 1 + 34 = 35 both ways. `columns` is not 0 here, since a set without columns holds no tile.
  return {
      set.margin + tile % set.columns * (set.tileWidth + set.spacing) + inTile.x * set.tileWidth,
      set.margin + tile / set.columns * (set.tileHeight + set.spacing) + inTile.y * set.tileHeight};
}

// Clamping before the cast keeps far positions within int. A view beside the layer gives equal
// ends, so nothing is drawn.
int cellAt(float position, float cellSide, int cellCount) {
  return static_cast<int>(std::clamp<float>(position / cellSide, 0, cellCount));
}

}  // namespace

TileLayer* TileLayer::create(TileLayerInfo layer, const MapInfo& map) {
  return make<TileLayer>(std::move(layer), map);
}

TileLayer::TileLayer(TileLayerInfo layer, const MapInfo& map)
    : _layer(std::move(layer)), _cellSize(sizeOf(map.tileWidth, map.tileHeight)) {
  for (const Tileset& set : map.tilesets) {
    _sources.push_back({set, Texture::load(set.image)});
    _largestTile = {std::max<float>(_largestTile.width, set.tileWidth),
                    std::max<float>(_largestTile.height, set.tileHeight)};
  }
  setName(_layer.name);
  setOpacity(_layer.opacity * 255);
  setContentSize({_layer.columns * _cellSize.width, _layer.rows * _cellSize.height});
}

void TileLayer::draw(Renderer& renderer, const Brush& brush) {
  // A tile that is larger than its cell reaches up and to the right.
  const Rect view = brush.transform.inverse().bounds(renderer.visibleRect());
  // `left` and `bottom` are inclusive, `right` and `top` exclusive. With cells of 32, a largest
  // tile of 64 and a view from 100 to 200, columns 1 to 6 are drawn.
  const int left = cellAt(view.minX() - _largestTile.width, _cellSize.width, _layer.columns);
  const int right = cellAt(view.maxX() + _cellSize.width, _cellSize.width, _layer.columns);
  const int bottom = cellAt(view.minY() - _largestTile.height, _cellSize.height, _layer.rows);
  const int top = cellAt(view.maxY() + _cellSize.height, _cellSize.height, _layer.rows);
  // Going from the top down lets a tall tile cover the row above it.
  for (int row = top - 1; row >= bottom; --row) {
    for (int column = left; column < right; ++column) drawCell(renderer, brush, column, row);
  }
}

// `row` counts up from the bottom.
void TileLayer::drawCell(Renderer& renderer, const Brush& brush, int column, int row) const {
  // The cells start at the top row, so row 0 of 10 is read from the file's row 9.
  const uint32_t cell = _layer.cells[(_layer.rows - 1 - row) * _layer.columns + column];
  const uint32_t gid = cell & TileLayerInfo::GID_MASK;
  const auto source = std::ranges::find_if(
      _sources, [gid](const Source& candidate) { return candidate.tileset.holds(gid); });
  // An empty cell ends here, because first ids start at 1 and no set holds 0.
  if (source == _sources.end()) return;

  const Tileset& set = source->tileset;
  const int tile = static_cast<int>(gid - set.firstGid);
  const auto corner = [&](Vec2 fromTopLeft) {
    const Vec2 point{column * _cellSize.width + fromTopLeft.x * set.tileWidth,
                     row * _cellSize.height + (1 - fromTopLeft.y) * set.tileHeight};
    // Flipping changes where the picture is read, while the quad itself stays in place.
    const Vec2 texel = pixelOf(set, tile, flipped(fromTopLeft, cell)) * source->texture->density();
    return Corner{brush.transform(point), texel, brush.tint};
  };
  renderer.drawQuad(*source->texture,
                    {corner({0, 1}), corner({1, 1}), corner({1, 0}), corner({0, 0})}, brush.blend);
}

}  // namespace engine
