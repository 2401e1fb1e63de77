#pragma once

#include <vector>

#include "legacy/math/Line.h"

namespace legacy {

using Points = std::vector<engine::Vec2>;

// A polygon that can be rotated, counter-clockwise, about its first vertex.
class CCPolygon : public engine::Ref {
 public:
  static CCPolygon* create(Points vertices = {});
  ~CCPolygon() override;

  Points getVertexCoordinates() const { return _vertexCoordinates; }
  void setVertexCoordinates(Points vertices) { _vertexCoordinates = std::move(vertices); }
  float getAngle() const { return _angle; }
  void setAngle(float degrees) { _angle = degrees; }
  int getPointsCount() const { return static_cast<int>(_vertexCoordinates.size()); }

  // These all see the rotated polygon.
  engine::Vec2 forAngle(engine::Vec2 point) const;
  engine::Vec2 getPoint(int index) const { return forAngle(_vertexCoordinates.at(index)); }
  void getPointsForAngle(Points& out) const;
  Points rotatedPoints() const;
  Line* getLine(int index) const;
  bool containsPoint(engine::Vec2 point) const;
  bool intersectLine(const Line* line) const;  // also when the line lies wholly inside

 private:
  Points _vertexCoordinates;
  float _angle = 0;
};

// Counter-clockwise.
engine::Vec2 rotatedAbout(engine::Vec2 pivot, float degrees, engine::Vec2 point);

}  // namespace legacy
