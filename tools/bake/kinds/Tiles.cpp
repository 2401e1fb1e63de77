// A tile set: every frame of the source is cut into tiles, and tiles that look alike are kept once.

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tools/bake/course/TileSet.h"
#include "tools/bake/image/Atlas.h"
#include "tools/bake/image/Encode.h"
#include "tools/bake/kinds/Kinds.h"
#include "tools/bake/svg/SvgFile.h"

namespace bake {
namespace {

using engine::Image;

// A tile's square in the texture: the tile itself and a margin on each of its four sides.
constexpr int EXTRUDED_SIDE = CELL + 2 * TileSet::MARGIN;
constexpr engine::PixelRect WHOLE_TILE{0, 0, CELL, CELL};

// Converts a length to cells and checks it in the same step. Density has to be 1 because tileAt
// cuts by pixels, and only then is a point one pixel. Negative multiples of CELL pass, so a pivot
// may lie outside its frame.
int wholeCells(float points, const Drawing& frame) {
  if (std::fmod(points, CELL) != 0 || frame.density != 1) {
    fail(frame.place, fmt::format("its box and slice must lie on a grid of {} pixels", CELL));
  }
  return static_cast<int>(points) / CELL;
}

Pattern emptyPatternOf(const Drawing& frame) {
  Pattern pattern{.columns = wholeCells(frame.size.width, frame),
                  .pivotColumn = wholeCells(frame.pivot.x, frame),
                  .pivotRow = wholeCells(frame.size.height - frame.pivot.y, frame)};
  pattern.tiles.resize(pattern.columns * wholeCells(frame.size.height, frame));
  if (frame.slice.empty()) return pattern;
  pattern.leftCap = wholeCells(frame.slice[0], frame);
  pattern.rightCap = wholeCells(frame.slice[2], frame);
  const int middle = pattern.columns - pattern.leftCap - pattern.rightCap;
  // Caps of 1 and 1 in a pattern of 2 * BAY + 2 columns leave a middle of two bays. Only the left
  // and right of the slice are read.
  if (pattern.leftCap < 1 || pattern.rightCap < 1 || middle < 1 || middle % Pattern::BAY != 0) {
    fail(frame.place, fmt::format("needs two caps, and bays of {} cells between", Pattern::BAY));
  }
  return pattern;
}

Image tileAt(const Image& image, int column, int row) {
  Image tile(CELL, CELL);
  for (int y = 0; y < CELL; ++y) {
    std::copy_n(image.pixel(column * CELL, row * CELL + y), CELL * Image::CHANNELS,
                tile.pixel(0, y));
  }
  return tile;
}

// The distinct tiles, in the order of their ids.
class TileStock {
 public:
  // Id 0 means a tile with nothing visible, so real ids begin at 1 and id n lies at _tiles[n - 1].
  // Tiles match only if their bytes are equal. With two tiles in stock, a new one gets id 3, while
  // for a known one emplace keeps the old id.
  int idOf(Image tile) {
    if (tile.visibleArea().width == 0) return 0;
    const auto [known, isNew] = _ids.emplace(tile.bytes, count() + 1);
    if (isNew) _tiles.push_back(std::move(tile));
    return known->second;
  }

  int count() const { return static_cast<int>(_tiles.size()); }

  Image texture(const TileSet& set) const {
    Image image(set.imageWidth(), set.imageHeight());
    for (int i = 0; i < count(); ++i) {
      // This is the corner of the tile proper, past the margin. Tile number COLUMNS starts the
      // second row, at x = MARGIN and y = EXTRUDED_SIDE + MARGIN.
      const int x = i % TileSet::COLUMNS * EXTRUDED_SIDE + TileSet::MARGIN;
      const int y = i / TileSet::COLUMNS * EXTRUDED_SIDE + TileSet::MARGIN;
      copyExtruded(_tiles[i], WHOLE_TILE, image, x, y);
    }
    return image;
  }

 private:
  std::vector<Image> _tiles;
  std::map<std::vector<uint8_t>, int> _ids;
};

Products makeTiles(const std::vector<Drawing>& frames, const std::string& result) {
  const auto texture = std::filesystem::path(result).replace_extension(".tiles.png");
  TileSet set{texture.filename()};
  TileStock stock;
  for (const Drawing& frame : frames) {
    Pattern pattern = emptyPatternOf(frame);
    const Image image = frame.render();
    for (int i = 0; i < std::ssize(pattern.tiles); ++i) {
      // Tiles run row by row from the top left: with 3 columns, i = 7 is column 1 of row 2.
      pattern.tiles[i] = stock.idOf(tileAt(image, i % pattern.columns, i / pattern.columns));
    }
    if (!set.patterns.emplace(frame.id, pattern).second) fail(frame.place, "its id is taken");
  }
  // The count is known only after the last frame, and has to be set before the set is written out
  // or asked for its image size.
  set.tileCount = stock.count();
  return {{result, set.toTsx()}, {texture, encodePng(stock.texture(set))}};
}

}  // namespace

Job planTiles(const Source& source, const std::string& result, const Context& context) {
  std::vector<Drawing> frames = SvgFile(source, context.sharedArt).frames();
  Job job;
  // The inputs are gathered before the frames are moved into the job. The job owns them, so it can
  // run after this call has returned, and nothing is rendered until then.
  for (const Drawing& frame : frames) job.inputs += frame.id + frame.svg;
  job.make = [frames = std::move(frames), result] { return makeTiles(frames, result); };
  return job;
}

}  // namespace bake
