/*
 * Tests segments for crossing, for parallelism and for points on them. Crossing and parallelism
 * rest on cross products, a point on a segment on distances. The tests read the end points alone,
 * not the angle stored at creation.
 */
#include "legacy/math/Line.h"

#include "legacy/LegacyLog.h"

namespace legacy {

using namespace engine;

namespace {

double cross(Vec2 a, Vec2 b) {
  return static_cast<double>(a.x) * b.y - static_cast<double>(a.y) * b.x;
}

// Whether p and q do not lie strictly on one side of the line through a and b.
bool straddle(Vec2 a, Vec2 b, Vec2 p, Vec2 q) {
  // Opposite signs mean opposite sides, and zero means a point on the line, so touching counts.
  // For the line from (0, 0) to (10, 0), the points (5, 5) and (5, -5) give 50 and -50.
  return cross(b - a, p - a) * cross(b - a, q - a) <= 0;
}

}  // namespace

bool segmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  // The boxes decide for segments on one line.
  const bool boxesMeet = Rect{a, {}}.including(b).intersects(Rect{c, {}}.including(d));
  return boxesMeet && straddle(a, b, c, d) && straddle(c, d, a, b);
}

Line* Line::create(Vec2 start, Vec2 end) {
  Line* line = make<Line>();
  line->_startP = start;
  line->_endP = end;
  line->_radian = countRadian(line);
  line->_angle = countAngle(line);
  return line;
}

Line::~Line() {
  legacyLog.debug("Line::~Line");
}

float Line::countRadian(const Line* line) {
  const Vec2 way = line->_endP - line->_startP;
  return std::atan2(way.y, way.x);
}

float Line::countAngle(const Line* line) {
  return toDegrees(countRadian(line));
}

bool Line::intersectLine(const Line* other) const {
  return segmentsIntersect(_startP, _endP, other->_startP, other->_endP);
}

bool Line::parallelLine(const Line* other) const {
  constexpr double LARGEST_SINE = 1e-6;
  const Vec2 own = _endP - _startP;
  const Vec2 theirs = other->_endP - other->_startP;
  // The cross product grows with both lengths, so the bound does too. Opposite directions pass,
  // and so does a line of no length.
  return std::abs(cross(own, theirs)) <= LARGEST_SINE * own.length() * theirs.length();
}

bool Line::containsPoint(Vec2 point) const {
  constexpr double LARGEST_DETOUR = 1e-8;
  // Going by way of a point on the segment adds nothing: from (0, 0) to (10, 0), (4, 0) gives 10 -
  // 4 - 6 = 0, while (4, 3) gives about -1.7.
  return std::abs(_startP.distanceTo(_endP) - _startP.distanceTo(point) - _endP.distanceTo(point)) <
         LARGEST_DETOUR;
}

}  // namespace legacy
