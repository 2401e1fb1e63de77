#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake {

// The side of a tile, and the unit of a chunk's source. It divides the length of every seam, so the
// tiles of two chunks line up where one replaces the other.
constexpr int CELL = 30;

// A named picture, cut into tiles. Columns and rows count from its top left.
struct Pattern {
  // A stretched pattern repeats its middle in steps of this many columns.
  static constexpr int BAY = 4;

  int columns = 0;
  int pivotColumn = 0;
  int pivotRow = 0;
  int leftCap = 0;  // columns; both are 0 unless it can be stretched
  int rightCap = 0;
  std::vector<int> tiles{};  // ids from 1, row by row; 0 where it is empty

  int rows() const { return static_cast<int>(tiles.size()) / columns; }
  bool stretches() const { return leftCap > 0; }

  // Which of its columns shows at `index` when it is `length` long: the caps, whole bays between
  // them, and for what is left over more of each cap's inner column.
  int columnAt(int index, int length) const;
};

// A TSX file that holds its patterns as properties.
struct TileSet {
  static constexpr int MARGIN = 1;  // pixels around each tile, which repeat its edge
  static constexpr int COLUMNS = 32;

  std::string image;
  int tileCount = 0;
  std::map<std::string, Pattern> patterns{};

  int imageWidth() const { return COLUMNS * (CELL + 2 * MARGIN); }
  int imageHeight() const { return (tileCount + COLUMNS - 1) / COLUMNS * (CELL + 2 * MARGIN); }

  std::string toTsx() const;
  static TileSet fromTsx(const std::string& tsx);
};

}  // namespace bake
