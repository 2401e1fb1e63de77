#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

// Filled convex shapes in plain colours.
class DrawNode : public Node {
 public:
  static DrawNode* create() { return make<DrawNode>(); }

  void drawPolygon(std::vector<Vec2> corners, Color fill);
  void drawSolidRect(const Rect& rect, Color fill);
  void clear() { _shapes.clear(); }

  // The smallest rectangle around all shapes, in the node's own space.
  Rect shapeBounds() const;

  // Whether the shapes are just that rectangle.
  bool isOneRectangle() const;

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;

 private:
  struct Shape {
    std::vector<Vec2> corners;
    Color fill;
  };

  std::vector<Shape> _shapes;
};

}  // namespace engine
