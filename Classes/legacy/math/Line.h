#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace legacy {

// A segment with its direction, counter-clockwise from the x axis.
class Line : public engine::Ref {
 public:
  static Line* create(engine::Vec2 start = {}, engine::Vec2 end = {});
  ~Line() override;

  float getAngle() const { return _angle; }
  void setAngle(float degrees) { _angle = degrees; }
  float getRadian() const { return _radian; }
  void setRadian(float radians) { _radian = radians; }
  engine::Vec2 getStartP() const { return _startP; }
  void setStartP(engine::Vec2 point) { _startP = point; }
  engine::Vec2 getEndP() const { return _endP; }
  void setEndP(engine::Vec2 point) { _endP = point; }

  static float countRadian(const Line* line);
  static float countAngle(const Line* line);

  bool intersectLine(const Line* other) const;
  bool parallelLine(const Line* other) const;
  bool containsPoint(engine::Vec2 point) const;

 private:
  float _angle = 0;
  float _radian = 0;
  engine::Vec2 _startP;
  engine::Vec2 _endP;
};

// Whether the segments from a to b and from c to d cross or touch.
bool segmentsIntersect(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);

}  // namespace legacy
