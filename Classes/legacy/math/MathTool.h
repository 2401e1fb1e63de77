#pragma once

#include <cstdint>
#include <string>

#include "legacy/math/CCPolygon.h"

namespace legacy {

// A whole number from `least` up to, but not including, `end`.
int randomRange(int least, int end);

// Random numbers, angles, a clock, text splitting and collision tests. The instance holds nothing.
class MathTool {
 public:
  enum TimeKind : int { DAY_OF_MONTH, ROUGH_SECONDS };

  static MathTool* getInstance();
  static void Destory() { purgeMathTool(); }
  static void purgeMathTool();
  ~MathTool();

  // From `least` to `most`, both included.
  static int getRand(int least, int most) { return randomRange(least, most + 1); }

  // Of the way from a to b, clockwise from the x axis: from -90 (up) to below 270.
  static double getAngle(engine::Vec2 a, engine::Vec2 b);

  // In local time.
  static int64_t getCurrentTime(int kind);

  // Appends every piece, the empty ones too.
  static void split(const std::string& text, const char* separator, std::vector<std::string>& out);

  // Left and bottom edges count as inside, right and top edges as outside.
  static bool polygonContainsPoint(const Points& polygon, engine::Vec2 point);
  static bool polygonsIntersect(const Points& a, const Points& b);
  static bool polygonsIntersect(const CCPolygon* a, const CCPolygon* b);

  static CCPolygon* getPolygon(const engine::Rect& rect);
  static void getPolygonPoints(const engine::Rect& rect, Points& out);

  // A shape is given relative to its position, and rotated counter-clockwise about it.
  static void getRealPolygonPoints(engine::Vec2 position, float degrees, const Points& in,
                                   Points& out);
  static void getRealCollisionArea(engine::Vec2 position, float degrees, const engine::Rect& rect,
                                   Points& out);
  static bool isCollision(engine::Vec2 positionA, float degreesA, const engine::Rect& rectA,
                          engine::Vec2 positionB, float degreesB, const engine::Rect& rectB);

  // The polygon has an angle of its own, so the one given is ignored.
  static CCPolygon* getRealPolygon(engine::Vec2 position, float, const CCPolygon* polygon);
};

}  // namespace legacy
