/*
 * Turns a polygon's stored vertices about the first of them whenever they are asked for, and hands
 * such rotated copies to MathTool for its tests, so the stored vertices never change with the
 * angle.
 */
#include "legacy/math/CCPolygon.h"

#include "legacy/LegacyLog.h"
#include "legacy/math/MathTool.h"

namespace legacy {

using namespace engine;

Vec2 rotatedAbout(Vec2 pivot, float degrees, Vec2 point) {
  // The angle is negated to turn counter-clockwise: 90 degrees about (10, 10) take (20, 10) to
  // (10, 20).
  return pivot + Affine::placement({}, -degrees, {1, 1})(point - pivot);
}

CCPolygon* CCPolygon::create(Points vertices) {
  CCPolygon* polygon = make<CCPolygon>();
  polygon->setVertexCoordinates(std::move(vertices));
  return polygon;
}

CCPolygon::~CCPolygon() {
  legacyLog.debug("CCPolygon::~CCPolygon");
}

Vec2 CCPolygon::forAngle(Vec2 point) const {
  return _vertexCoordinates.empty() ? point : rotatedAbout(_vertexCoordinates[0], _angle, point);
}

void CCPolygon::getPointsForAngle(Points& out) const {
  for (const Vec2 vertex : _vertexCoordinates) out.push_back(forAngle(vertex));
}

Points CCPolygon::rotatedPoints() const {
  Points points;
  getPointsForAngle(points);
  return points;
}

Line* CCPolygon::getLine(int index) const {
  const Vec2 start = getPoint(index);
  // The last edge closes the shape: with four vertices, index 3 runs from vertex 3 to vertex 0.
  return Line::create(start, getPoint((index + 1) % getPointsCount()));
}

bool CCPolygon::containsPoint(Vec2 point) const {
  return MathTool::polygonContainsPoint(rotatedPoints(), point);
}

bool CCPolygon::intersectLine(const Line* line) const {
  return MathTool::polygonsIntersect(rotatedPoints(), {line->getStartP(), line->getEndP()});
}

}  // namespace legacy
