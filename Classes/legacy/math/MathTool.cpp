/*
 * Draws random whole numbers, measures angles and times, splits text and tests shapes for
 * collision. To compare two rectangles, it lists the corners of each in order, shifts them to the
 * position, turns them about it and then treats them as polygons. The functions that fill an
 * output list append to it and leave what it already holds.
 */
#include "legacy/math/MathTool.h"

#include <ctime>
#include <memory>

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "legacy/LegacyLog.h"

namespace legacy {

using namespace engine;

namespace {

std::unique_ptr<MathTool> instance;

Vec2 vertexAfter(const Points& polygon, size_t index) {
  return polygon[(index + 1) % polygon.size()];
}

bool hasVertexInside(const Points& vertices, const Points& polygon) {
  return std::ranges::any_of(vertices, [&polygon](Vec2 vertex) {
    return MathTool::polygonContainsPoint(polygon, vertex);
  });
}

bool edgesCross(const Points& a, const Points& b) {
  for (size_t i = 0; i < a.size(); ++i) {
    for (size_t j = 0; j < b.size(); ++j) {
      if (segmentsIntersect(a[i], vertexAfter(a, i), b[j], vertexAfter(b, j))) return true;
    }
  }
  return false;
}

}  // namespace

// Needs `end` above `least`. From 1 to 6, a share of 0.5 gives 3.5, which is cut to 3.
int randomRange(int least, int end) {
  const float share = randomBits() * 0x1p-31f;
  const float value = least + share * (end - least);
  return value == end ? end - 1 : static_cast<int>(value);  // single precision can round up
}

MathTool* MathTool::getInstance() {
  if (!instance) instance = std::make_unique<MathTool>();
  return instance.get();
}

void MathTool::purgeMathTool() {
  instance.reset();
}

MathTool::~MathTool() {
  legacyLog.debug("MathTool::~MathTool");
}

double MathTool::getAngle(Vec2 a, Vec2 b) {
  // With x before y, atan2 measures clockwise from up. A way to the right gives 90 and ends as 0;
  // a way to the left gives -90, then 270, and ends as 180. Equal points give -90.
  const double fromUp = std::atan2<double, double>(b.x - a.x, b.y - a.y) * 180 / std::numbers::pi;
  return (fromUp < 0 ? fromUp + 360 : fromUp) - 90;
}

int64_t MathTool::getCurrentTime(int kind) {
  const std::time_t now = wallClockSeconds();
  std::tm local{};
  localtime_r(&now, &local);
  if (kind == DAY_OF_MONTH) return local.tm_mday;
  if (kind != ROUGH_SECONDS) return 0;
  // Every month counts as 31 days, so differences hold only within one month: April 30 is 3 * 31 +
  // 30 = 123, and May 1 is already 125.
  const int64_t days = local.tm_year * 365 + local.tm_mon * 31 + local.tm_mday;
  return ((days * 24 + local.tm_hour) * 60 + local.tm_min) * 60 + local.tm_sec;
}

void MathTool::split(const std::string& text, const char* separator,
                     std::vector<std::string>& out) {
  const std::string_view mark = separator;
  size_t start = 0;
  // An empty separator would be found at `start` for ever, so it is ruled out and the text stays
  // whole. "a,,b" cut at "," gives "a", "" and "b".
  for (size_t end; !mark.empty() && (end = text.find(mark, start)) != std::string::npos;) {
    out.push_back(text.substr(start, end - start));
    start = end + mark.size();
  }
  out.push_back(text.substr(start));
}

// Counts the edges that a ray to the right crosses.
bool MathTool::polygonContainsPoint(const Points& polygon, Vec2 point) {
  bool isInside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 u = polygon[i];
    const Vec2 w = vertexAfter(polygon, i);
    // The upper end is left out, so that a vertex shared by two rising edges counts once. Level
    // edges are skipped here too, before they could divide by zero.
    if (point.y < std::min(u.y, w.y) || point.y >= std::max(u.y, w.y)) continue;
    const double x = static_cast<double>(point.y - u.y) * (w.x - u.x) / (w.y - u.y) + u.x;
    if (x > point.x) isInside = !isInside;
  }
  return isInside;
}

bool MathTool::polygonsIntersect(const Points& a, const Points& b) {
  // The vertices catch a shape wholly inside the other, where no edges cross. The edges catch two
  // bars laid like a plus sign, where neither has a vertex in the other.
  return hasVertexInside(a, b) || hasVertexInside(b, a) || edgesCross(a, b);
}

bool MathTool::polygonsIntersect(const CCPolygon* a, const CCPolygon* b) {
  return polygonsIntersect(a->rotatedPoints(), b->rotatedPoints());
}

CCPolygon* MathTool::getPolygon(const Rect& rect) {
  Points corners;
  getPolygonPoints(rect, corners);
  return CCPolygon::create(std::move(corners));
}

void MathTool::getPolygonPoints(const Rect& rect, Points& out) {
  // Clockwise from the bottom left, which thus becomes the pivot of the polygon that `getPolygon`
  // makes.
  out.insert(out.end(), {{rect.minX(), rect.minY()},
                         {rect.minX(), rect.maxY()},
                         {rect.maxX(), rect.maxY()},
                         {rect.maxX(), rect.minY()}});
}

void MathTool::getRealPolygonPoints(Vec2 position, float degrees, const Points& in, Points& out) {
  // `in` and `out` must be different lists, as appending can move the elements being read.
  for (const Vec2 point : in) out.push_back(rotatedAbout(position, degrees, point + position));
}

void MathTool::getRealCollisionArea(Vec2 position, float degrees, const Rect& rect, Points& out) {
  Points corners;
  getPolygonPoints(rect, corners);
  getRealPolygonPoints(position, degrees, corners, out);
}

bool MathTool::isCollision(Vec2 positionA, float degreesA, const Rect& rectA, Vec2 positionB,
                           float degreesB, const Rect& rectB) {
  Points a, b;
  getRealCollisionArea(positionA, degreesA, rectA, a);
  getRealCollisionArea(positionB, degreesB, rectB, b);
  return polygonsIntersect(a, b);
}

CCPolygon* MathTool::getRealPolygon(Vec2 position, float, const CCPolygon* polygon) {
  Points moved;
  // The polygon's own turn is already in these points, so they are only shifted, and the new
  // polygon starts with an angle of 0.
  getRealPolygonPoints(position, 0, polygon->rotatedPoints(), moved);
  return CCPolygon::create(std::move(moved));
}

}  // namespace legacy
