#include "engine/gfx/DrawList.h"

#include <bit>

namespace engine {
namespace {

using Item = DrawList::Item;

constexpr int GRID_SIDE = 40;  // cells along the screen's longer side

// Cutting up a quad of fewer cells saves less than it costs.
constexpr int FEWEST_CELLS_TO_CUT = 9;

// A bit for each cell, a word for each row.
using CellSet = std::array<uint64_t, GRID_SIDE>;

// A block of cells. `right` and `top` lie just outside it.
struct Cells {
  int left, right, bottom, top;

  int count() const { return (right - left) * (top - bottom); }
  uint64_t rowBits() const { return (uint64_t{1} << right) - (uint64_t{1} << left); }

  bool areAllIn(const CellSet& set) const {
    return std::all_of(set.begin() + bottom, set.begin() + top,
                       [bits = rowBits()](uint64_t row) { return (row & bits) == bits; });
  }
};

class Grid {
 public:
  explicit Grid(const Rect& screen)
      : _screen(screen), _cellSide(std::max(screen.maxX(), screen.maxY()) / GRID_SIDE) {}

  Cells cellsUnder(const Rect& rect) const {
    const auto line = [](float index) { return std::min(static_cast<int>(index), GRID_SIDE); };
    return {line(rect.minX() / _cellSide), line(std::ceil(rect.maxX() / _cellSide)),
            line(rect.minY() / _cellSide), line(std::ceil(rect.maxY() / _cellSide))};
  }

  Rect areaOf(const Cells& cells) const {
    return Rect::between({cells.left * _cellSide, cells.bottom * _cellSide},
                         {cells.right * _cellSide, cells.top * _cellSide})
        .intersection(_screen);
  }

 private:
  Rect _screen;
  float _cellSide;
};

Rect boundsOf(const Quad& quad) {
  Vec2 low = quad[0].position;
  Vec2 high = low;
  for (const auto& [position, texel, color] : quad) {
    low = {std::min(low.x, position.x), std::min(low.y, position.y)};
    high = {std::max(high.x, position.x), std::max(high.y, position.y)};
  }
  return Rect::between(low, high);
}

bool encloses(const Rect& outer, const Rect& inner) {
  return outer.contains(inner.origin) && outer.contains({inner.maxX(), inner.maxY()});
}

// An upright, evenly tinted picture, of which any rectangle can be drawn by itself.
bool canBeCut(const Item& item) {
  const auto& [a, b, c, d] = item.quad;
  const auto isUpright = [](Vec2 p, Vec2 q, Vec2 r, Vec2 s) {
    return p.y == q.y && q.x == r.x && r.y == s.y && s.x == p.x;
  };
  return (item.state.blend == Blend::Normal || item.state.blend == Blend::Opaque) &&
         isUpright(a.position, b.position, c.position, d.position) &&
         isUpright(a.texel, b.texel, c.texel, d.texel) && a.color == b.color &&
         a.color == c.color && a.color == d.color;
}

// From the screen to the texture of a quad that can be cut.
Affine texelMapOf(const Quad& quad) {
  const Vec2 points = quad[2].position - quad[0].position;
  const Vec2 texels = quad[2].texel - quad[0].texel;
  return Affine{texels.x / points.x, 0, 0, texels.y / points.y, quad[0].texel.x, quad[0].texel.y} *
         Affine::translation(-quad[0].position);
}

Item partOf(const Item& item, const Rect& area) {
  const Affine toTexel = texelMapOf(item.quad);
  const auto corner = [&](float x, float y) {
    return Corner{{x, y}, toTexel({x, y}), item.quad[0].color};
  };
  return {item.state,
          {corner(area.minX(), area.minY()), corner(area.maxX(), area.minY()),
           corner(area.maxX(), area.maxY()), corner(area.minX(), area.maxY())},
          area};
}

// How much of the item's picture a part of it covers.
Coverage::Kind coverageOf(const Item& item, const Coverage& coverage, const Affine& toTexel,
                          const Rect& part) {
  if (item.state.blend == Blend::Opaque) return Coverage::Solid;
  return coverage.between(toTexel(part.origin), toTexel({part.maxX(), part.maxY()}));
}

// The cells in which the item shows. Those that it fills solidly are added to `hidden`.
CellSet showAndHide(const Item& item, const Grid& grid, CellSet& hidden) {
  const Coverage& coverage = item.state.texture->coverage();
  const Affine toTexel = texelMapOf(item.quad);
  const Cells cells = grid.cellsUnder(item.bounds);
  CellSet shown{};
  for (int row = cells.bottom; row < cells.top; ++row) {
    for (int column = cells.left; column < cells.right; ++column) {
      const uint64_t bit = uint64_t{1} << column;
      if (hidden[row] & bit) continue;
      const Rect cell = grid.areaOf({column, column + 1, row, row + 1});
      const Coverage::Kind kind =
          coverageOf(item, coverage, toTexel, cell.intersection(item.bounds));
      const bool isSolid = kind == Coverage::Solid && item.quad[0].color.a == 255;
      if (kind != Coverage::Clear) shown[row] |= bit;
      if (isSolid && encloses(item.bounds, cell)) hidden[row] |= bit;
    }
  }
  return shown;
}

// Takes a run of cells out of a row that has one, with the same cells of the rows above.
Cells takeBlock(CellSet& set, int row) {
  const int left = std::countr_zero(set[row]);
  Cells block{left, left + std::countr_one(set[row] >> left), row, row};
  const uint64_t bits = block.rowBits();
  while (block.top < GRID_SIDE && (set[block.top] & bits) == bits) set[block.top++] &= ~bits;
  return block;
}

void addParts(const Item& item, CellSet shown, const Grid& grid, std::vector<Item>& parts) {
  for (int row = 0; row < GRID_SIDE; ++row) {
    while (shown[row] != 0) {
      parts.push_back(partOf(item, grid.areaOf(takeBlock(shown, row)).intersection(item.bounds)));
    }
  }
}

// The batch that was last given a quad in each cell.
class FrontBatches {
 public:
  // The frontmost under the cells, which a quad over them must join or follow.
  int under(const Cells& cells) const {
    int front = 0;
    for (int row = cells.bottom; row < cells.top; ++row) {
      for (int column = cells.left; column < cells.right; ++column) {
        front = std::max(front, _byRow[row][column]);
      }
    }
    return front;
  }

  void set(const Cells& cells, int batch) {
    for (int row = cells.bottom; row < cells.top; ++row) {
      std::fill_n(_byRow[row].begin() + cells.left, cells.right - cells.left, batch);
    }
  }

 private:
  std::array<std::array<int, GRID_SIDE>, GRID_SIDE> _byRow{};
};

}  // namespace

void DrawList::add(Texture& texture, const Quad& quad, Blend blend, const Rect& clip) {
  const Rect whole = boundsOf(quad);
  const Rect bounds = whole.intersection(clip);
  if (!(bounds.size.width > 0 && bounds.size.height > 0)) return;  // or is not a number
  _items.push_back({{&texture, blend, encloses(clip, whole) ? _screen : clip}, quad, bounds});
}

void DrawList::cull() {
  const Grid grid(_screen);
  CellSet hidden{};
  std::vector<Item> kept;
  kept.reserve(_items.size());
  for (auto item = _items.rbegin(); item != _items.rend(); ++item) {
    const Cells cells = grid.cellsUnder(item->bounds);
    if (cells.areAllIn(hidden)) continue;
    if (cells.count() >= FEWEST_CELLS_TO_CUT && canBeCut(*item)) {
      addParts(*item, showAndHide(*item, grid, hidden), grid, kept);
    } else {
      kept.push_back(*item);
    }
  }
  _items.assign(kept.rbegin(), kept.rend());
}

std::vector<DrawList::Batch> DrawList::takeBatches() {
  const Grid grid(_screen);
  FrontBatches fronts;
  std::vector<Batch> batches;
  for (const Item& item : _items) {
    const Cells cells = grid.cellsUnder(item.bounds);
    int index = fronts.under(cells);
    while (index < std::ssize(batches) && batches[index].state != item.state) ++index;
    if (index == std::ssize(batches)) batches.push_back({item.state});
    batches[index].quads.push_back(item.quad);
    fronts.set(cells, index);
  }
  _items.clear();
  return batches;
}

}  // namespace engine
