#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "tools/bake/course/Builder.h"

namespace bake {
namespace {

// A sprint sets the hero down from just above this, so nothing solid may be higher.
constexpr int HIGHEST_GROUND = 11;
constexpr float FLOOR_THICKNESS = 20;

// Touching counts as a collision, so a wall that reached its floor would stop a hero who runs onto
// it. It is also a pixel longer, which sorts the floor first: that is the one that he lands on.
constexpr float WALL_BELOW_FLOOR = 3;

constexpr float CLOUD_TILE = 90;
constexpr int BAR_HEIGHT = 20;
constexpr float SWING_RUN_UP = pixels(2);

constexpr int GALLERY_HEIGHT = 15;
constexpr Size DOORWAY{pixels(3), pixels(3)};
constexpr float DOOR_TO_GALLERY = pixels(4);
constexpr float GALLERY_END_TO_EVENT = pixels(3);
constexpr float DROP_IN_HEIGHT = 110;  // of the hero's middle: a giant's feet stay above the floor
constexpr int WAY_OUT_HEIGHT = GALLERY_HEIGHT + 2;

Rect floorAt(Vec2 start, int length) {
  return {{start.x, start.y - FLOOR_THICKNESS}, {pixels(length), FLOOR_THICKNESS}};
}

Rect eventAt(float middle, float y) {
  return {{middle - CELL / 2, y}, {CELL, CELL}};
}

}  // namespace

Placement Builder::placement(const std::string& name, Vec2 pivot, int length,
                             const Statement& statement) const {
  if (!_tiles.patterns.contains(name)) statement.fail(fmt::format("no tiles are named {}", name));
  const Pattern& pattern = _tiles.patterns.at(name);
  if (std::fmod(pivot.x, CELL) != 0 || std::fmod(pivot.y, CELL) != 0) {
    statement.fail("tiles lie on whole cells");
  }
  if (length == 0) length = pattern.columns;
  if (pattern.stretches() ? length < pattern.leftCap + pattern.rightCap
                          : length != pattern.columns) {
    statement.fail(fmt::format("{} cannot be {} long", name, length));
  }
  return {&pattern, static_cast<int>(pivot.x) / CELL, static_cast<int>(pivot.y) / CELL, length};
}

void Builder::ground(Statement& statement) {
  const int length = statement.count();
  const int height = statement.count();
  if (height > HIGHEST_GROUND) statement.fail(fmt::format("at most {} high", HIGHEST_GROUND));
  const Vec2 start{pixels(_chunk.columns), pixels(height)};
  _anchor = {start, &_chunk.main};
  _chunk.main.placements.push_back(placement(statement.verb(), start, length, statement));
  _chunk.main.placements.back().isGround = true;

  add(group::FLOOR, floorAt(start, length), statement);
  if (start.x > 0 && (start.x > _groundEnd.x || start.y > _groundEnd.y)) {
    add(group::WALL, {{start.x, 0}, {pixels(length) + 1, start.y - WALL_BELOW_FLOOR}}, statement);
  }
  coverGapUpTo(start.x, start.y, statement.place());
  cueJumpOver(start.x - CELL, start.x - CELL, statement);
  lengthen(length, statement);
  _groundEnd = {pixels(_chunk.columns), start.y};
}

// One float for the whole gap, as only those in view turn into clouds. It lies at the lower bank.
void Builder::coverGapUpTo(float x, float height, const std::string& place) {
  if (x == _groundEnd.x) return;
  const float width = std::ceil((x - _groundEnd.x) / CLOUD_TILE) * CLOUD_TILE;
  const Vec2 corner{(_groundEnd.x + x - width) / 2, std::min(height, _groundEnd.y) - CELL};
  _chunk.main.objects.push_back({group::CLOUD, {corner, {width, CELL}}, place, {}, false});
}

void Builder::gap(Statement& statement) {
  const int length = statement.count();
  const float start = pixels(_chunk.columns);
  _anchor = {{start, _groundEnd.y}, &_chunk.main};
  cueJumpOver(start, start + pixels(length), statement);
  if (statement.flag("swing")) {
    _chunk.route.jumps.push_back(
        {start - SWING_RUN_UP, JumpCue::Aim::TakeOff, false, statement.place()});
  }
  lengthen(length, statement);
}

void Builder::ledge(Statement& statement) {
  const Vec2 start = pointFrom(statement);
  const int length = statement.count();
  const std::string style = statement.option("style", "ledge");
  _anchor.plane->placements.push_back(placement(style, start, length, statement));
  add(group::FLOOR, floorAt(start, length), statement);
  cueJumpOver(start.x - CELL, start.x - CELL, statement);
}

void Builder::bar(Statement& statement) {
  const Vec2 start{_anchor.origin.x + pixels(statement.number()),
                   pixels(statement.countOption("height", BAR_HEIGHT))};
  const int length = statement.count();
  _anchor.plane->placements.push_back(placement("bar", start, length, statement));
  add(group::BAR, {start, {pixels(length), 2 * BAR_LINE}}, statement);
}

void Builder::decor(Statement& statement) {
  Plane& plane = statement.flag("front") ? _chunk.front : *_anchor.plane;
  const std::string name = statement.word();
  const Vec2 foot = footFrom(statement);
  const int length = statement.hasArguments() ? statement.count() : 0;
  plane.placements.push_back(placement(name, foot, length, statement));
}

// A gate on this ground, and the gallery behind the course to which a jump in the gate leads.
void Builder::passage(Statement& statement) {
  const Vec2 door = footFrom(statement);
  const int length = statement.count();
  const Vec2 start{door.x + DOOR_TO_GALLERY, pixels(GALLERY_HEIGHT)};
  const float exit = start.x + pixels(length) - GALLERY_END_TO_EVENT;
  _chunk.main.placements.push_back(placement("gate", door, 0, statement));
  _chunk.front.placements.push_back(placement("gate-front", door, 0, statement));
  add(group::DOOR, {door, DOORWAY}, statement);
  add(group::REAPPEAR, eventAt(exit + pixels(4), pixels(WAY_OUT_HEIGHT)), statement);

  _anchor = {start, &_chunk.back};
  _chunk.back.placements.push_back(placement("gallery", start, length, statement));
  add(group::FLOOR, floorAt(start, length), statement);
  add(group::REAPPEAR, eventAt(start.x + GALLERY_END_TO_EVENT, start.y + DROP_IN_HEIGHT),
      statement);
  add(group::WAY_BACK, eventAt(exit, start.y), statement);
}

}  // namespace bake
