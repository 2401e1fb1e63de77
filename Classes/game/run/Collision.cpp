/*
 * Answers where moving things meet, by turning node positions and map records into screen boxes
 * and testing these for overlap. Floors and walls are tested with a probe as deep as the frame's
 * movement, so that a fast hero does not skip a thin edge. Neither the hero nor the records are
 * changed; callers act on the results.
 */
#include "game/run/Collision.h"

#include "core/Angles.h"
#include "data/GameLog.h"
#include "game/world/HeroMotion.h"

namespace run {

using engine::ANCHOR_BOTTOM_LEFT;
using engine::ANCHOR_MIDDLE;
using engine::MapObject;
using engine::Size;
using engine::Vec2;

namespace {

constexpr Vec2 ANCHOR_MIDDLE_TOP{0.5f, 1};
constexpr float BAR_LINE_HEIGHT = 15;  // above a bar's bottom edge
constexpr float DART_WARNING_LENGTH = 550;
constexpr float DART_LEAD_SECONDS = 0.5f;

engine::Rect rectAt(Vec2 position, Size size, Vec2 anchor) {
  return {{position.x - anchor.x * size.width, position.y - anchor.y * size.height}, size};
}

// A probe has a thickness even when nothing moves.
float probeDepth(float movement) {
  return movement > 0 ? movement : 1;
}

}  // namespace

bool rectsOverlap(Vec2 position1, Size size1, Vec2 anchor1, Vec2 position2, Size size2,
                  Vec2 anchor2) {
  if (size1.width < 0 || size1.height < 0 || size2.width < 0 || size2.height < 0) {
    gameLog.error("矩形的长、宽不能小于0");
    return false;
  }
  return rectAt(position1, size1, anchor1).intersects(rectAt(position2, size2, anchor2));
}

bool boxesOverlap(const Box& a, const Box& b) {
  return rectsOverlap(a.centre, a.size, ANCHOR_MIDDLE, b.centre, b.size, ANCHOR_MIDDLE);
}

Box boxOf(const engine::Node& node, float mapX) {
  // Takes the node's position as its centre, whereas a record's x and y are its bottom left
  // corner.
  return {node.getPosition() + Vec2{mapX, 0}, node.getContentSize()};
}

Box boxOf(const MapObject& record, float mapX) {
  const Size size{float(record.width), float(record.height)};
  return {Vec2{record.x + mapX, float(record.y)} + size.centre(), size};
}

bool heroHitsRect(const engine::Node& hero, const Box& box) {
  return boxesOverlap(boxOf(hero), box);
}

bool heroHitsNode(const engine::Node& hero, const engine::Node& other, float mapX) {
  return heroHitsRect(hero, boxOf(other, mapX));
}

std::optional<float> floorUnder(const Box& hero, float drop, Records roads, float mapX) {
  const Vec2 feet{hero.centre.x, hero.bottom()};
  const Size swept{hero.size.width, probeDepth(drop)};
  for (const MapObject& road : roads) {
    const Box box = boxOf(road, mapX);
    // Only the top px of a road counts. With a top at 200, feet at 203 that drop by 10 sweep 193
    // to 203 and land, while feet at 190 pass below it.
    if (rectsOverlap(feet, swept, ANCHOR_MIDDLE_TOP, {box.centre.x, box.top()}, {box.size.width, 1},
                     ANCHOR_MIDDLE_TOP)) {
      return box.top();
    }
  }
  return std::nullopt;
}

std::optional<float> wallAhead(const Box& hero, float scroll, Records walls, float mapX) {
  const Size swept{probeDepth(scroll), hero.size.height};
  const Vec2 front{hero.centre.x + hero.size.width / 2 - swept.width, hero.centre.y};
  std::optional<float> met;
  for (const MapObject& wall : walls) {
    const Vec2 foot{wall.x + mapX, float(wall.y)};
    if (rectsOverlap(front, swept, ANCHOR_MIDDLE, foot, {1, float(wall.height)},
                     ANCHOR_BOTTOM_LEFT)) {
      // There is no return here, so of several walls met the last in the list counts.
      met = foot.x;
    }
  }
  return met;
}

std::optional<Vec2> hookCatch(Vec2 last, Vec2 now, Records bars, float mapX) {
  for (const MapObject& bar : bars) {
    const float lineY = bar.y + BAR_LINE_HEIGHT;
    // A bar catches only on the way up, and only in the step that crosses its line.
    if (last.y >= lineY || lineY >= now.y) continue;
    // With the hook now at (500, 400) and the line at 390, it crossed at x 490.
    const float crossingX = now.x + (lineY - now.y);  // the hook flies at 45 degrees
    const int left = static_cast<int>(bar.x + mapX);
    if (left < crossingX && crossingX < left + bar.width) return Vec2{crossingX, lineY};
  }
  return std::nullopt;
}

const MapObject* springboardAt(const Box& hero, Records springboards, float mapX) {
  for (const MapObject& springboard : springboards) {
    if (boxesOverlap(hero, boxOf(springboard, mapX))) return &springboard;
  }
  return nullptr;
}

float springboardLead(float heroX, const MapObject& springboard, float mapX) {
  return heroX - (springboard.x + mapX) - motion::SPRING_RISE_LENGTH;
}

BlockContact blockContact(const Box& hero, float rise, bool isRising, float blockY) {
  // Taking back the rise gives the hero's place before the move. For a block at 200, a bottom at
  // 195 after a rise of -10 was at 205 before, so this is a stomp.
  if (hero.bottom() - rise > blockY) return BlockContact::Stomp;
  if (hero.top() - rise < blockY && isRising) return BlockContact::HeadBump;
  return BlockContact::Side;
}

std::optional<float> dartWarning(const MapObject& point, float mapX, float speed) {
  const float trigger = speed * DART_LEAD_SECONDS + DART_WARNING_LENGTH;
  // A speed of 600 gives a trigger of 850 px. The point is due once it is no further than that to
  // the right of HOME_X.
  const float gap = point.x + mapX - trigger - motion::HOME_X;
  if (gap > 0) return std::nullopt;
  return DART_WARNING_LENGTH - gap;
}

Vec2 homingStep(Vec2 from, Vec2 to, float length) {
  // The angle is counted from straight up, so its sine gives x and its cosine y. The step is not
  // cut short at the target.
  const float angle = angleDegrees(from, to);
  return Vec2{sinDeg(angle), cosDeg(angle)} * length;
}

float stepToward(float gap) {
  const float distance = std::abs(gap);
  if (distance > 100) return gap / 10;
  if (distance > 10) return gap / 5;
  // A gap of 8 closes in steps of 2, and the last 2 are taken whole, so the move ends on the
  // target without swinging around it.
  if (distance > 3) return std::copysign(2.0f, gap);
  return gap;
}

}  // namespace run
