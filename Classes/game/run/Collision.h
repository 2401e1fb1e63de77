#pragma once

#include <optional>
#include <span>

#include "engine/scene/Node.h"
#include "engine/tilemap/MapInfo.h"

// Where the hero meets the course, as pure geometry: the run plays by these functions, and so can
// anything that wants to look ahead. Boxes are on the screen; `mapX` is the x of the chunk that the
// records belong to. Edges that touch overlap.
namespace run {

using Records = std::span<const engine::MapObject>;

struct Box {
  engine::Vec2 centre;
  engine::Size size;

  float bottom() const { return centre.y - size.height / 2; }
  float top() const { return centre.y + size.height / 2; }
};

// A negative size logs an error and overlaps nothing.
bool rectsOverlap(engine::Vec2 position1, engine::Size size1, engine::Vec2 anchor1,
                  engine::Vec2 position2, engine::Size size2, engine::Vec2 anchor2);
bool boxesOverlap(const Box& a, const Box& b);

Box boxOf(const engine::Node& node, float mapX = 0);
Box boxOf(const engine::MapObject& record, float mapX);

bool heroHitsRect(const engine::Node& hero, const Box& box);
bool heroHitsNode(const engine::Node& hero, const engine::Node& other, float mapX = 0);

// The top of the first road that the feet sweep through while the hero drops by `drop` px.
std::optional<float> floorUnder(const Box& hero, float drop, Records roads, float mapX);

// The screen x of the wall that the hero's front meets while the course moves by `scroll` px.
std::optional<float> wallAhead(const Box& hero, float scroll, Records walls, float mapX);

// Where a hook that has flown from `last` to `now` catches a bar.
std::optional<engine::Vec2> hookCatch(engine::Vec2 last, engine::Vec2 now, Records bars,
                                      float mapX);

// The first springboard that the hero touches, or null.
const engine::MapObject* springboardAt(const Box& hero, Records springboards, float mapX);

// The px of course that an arc from this springboard has behind it at its start: a negative number.
float springboardLead(float heroX, const engine::MapObject& springboard, float mapX);

enum class BlockContact { Stomp, HeadBump, Side };

inline constexpr float STOMP_REBOUND_SPEED = 650;

// How a hero that touches a block has come to it, having just risen by `rise` px.
BlockContact blockContact(const Box& hero, float rise, bool isRising, float blockY);

inline constexpr float DART_SPEED = 1760;

// The px of warning that a dart point has for a run at this speed; none while it is still too far.
std::optional<float> dartWarning(const engine::MapObject& point, float mapX, float speed);

// A move of `length` px from one point straight toward another.
engine::Vec2 homingStep(engine::Vec2 from, engine::Vec2 to, float length);

// One frame's share of a gap: large at first, then ever smaller, and at last the rest.
float stepToward(float gap);

}  // namespace run
