/*
 * Collects filled convex polygons in the node's own space and hands each to the renderer on every
 * draw, in the order in which they were added. The bounds are not stored but worked out from all
 * corners at each call, and `isOneRectangle` relies on them.
 */
#include "engine/scene/DrawNode.h"

#include "engine/gfx/Renderer.h"

namespace engine {

void DrawNode::drawPolygon(std::vector<Vec2> corners, Color fill) {
  // An empty polygon is dropped, because `shapeBounds` reads the first corner of the first shape.
  if (!corners.empty()) _shapes.push_back({std::move(corners), fill});
}

void DrawNode::drawSolidRect(const Rect& rect, Color fill) {
  drawPolygon({{rect.minX(), rect.minY()},
               {rect.maxX(), rect.minY()},
               {rect.maxX(), rect.maxY()},
               {rect.minX(), rect.maxY()}},
              fill);
}

Rect DrawNode::shapeBounds() const {
  if (_shapes.empty()) return {};
  // Starts from a real corner, since starting at the origin would stretch the bounds to include
  // it.
  Rect bounds{_shapes.front().corners.front(), {}};
  for (const Shape& shape : _shapes) {
    for (const Vec2 corner : shape.corners) bounds = bounds.including(corner);
  }
  return bounds;
}

bool DrawNode::isOneRectangle() const {
  const Rect bounds = shapeBounds();
  const auto isCornerOfBounds = [&bounds](Vec2 point) {
    return (point.x == bounds.minX() || point.x == bounds.maxX()) &&
           (point.y == bounds.minY() || point.y == bounds.maxY());
  };
  return _shapes.size() == 1 && _shapes[0].corners.size() == 4 &&
         std::ranges::all_of(_shapes[0].corners, isCornerOfBounds);
}

void DrawNode::draw(Renderer& renderer, const Brush& brush) {
  for (const Shape& shape : _shapes) {
    renderer.fillConvex(shape.corners, {brush.transform, shape.fill * brush.tint});
  }
}

}  // namespace engine
