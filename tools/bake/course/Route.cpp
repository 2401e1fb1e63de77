/*
 * Turns a chunk's route into objects once it has proved playable. followRoute rehearses it with
 * presses on time, early and late, then takes the punctual path at the first speed, cuts it into
 * even steps and lays prizes and trails along it. The rehearsals come before the first object is
 * added, so nothing laid here can alter the path. Prizes go before trails, because a coin gives
 * way to what is already there.
 */
#include "tools/bake/course/Route.h"

#include <algorithm>
#include <cmath>

#include "tools/bake/Source.h"
#include "tools/bake/course/Rehearsal.h"

namespace bake {
namespace {

constexpr float TIMING_MARGIN = 0.06f;  // seconds, either way
constexpr float PATH_STEP = 2;

// The path in even steps, however fast the hero is moving.
std::vector<Footprint> resampled(const std::vector<Footprint>& path) {
  std::vector<Footprint> steps;
  float along = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const Vec2 stride = path[i].position - path[i - 1].position;
    const float length = std::hypot(stride.x, stride.y);
    // What is left of a stride carries over: strides of 5 px give steps at 0, 2 and 4, then at 1
    // and 3. A frame without movement adds no step, so the division never meets a length of 0.
    for (; along < length; along += PATH_STEP) {
      steps.push_back({path[i - 1].position + stride * (along / length), path[i].isOnGround});
    }
    along -= length;
  }
  return steps;
}

void layPrizes(Chunk& chunk, const std::vector<Footprint>& path) {
  for (const Prize& prize : chunk.route.prizes) {
    // The hero moves steadily to the right, so this is where he first reaches the prize. One that
    // lies before his start lands on the first step.
    const auto step = std::ranges::find_if(path, [&](auto& s) { return s.position.x >= prize.x; });
    if (step == path.end()) fail(prize.place, "the prize lies beyond the route");
    chunk.main.objects.push_back(prize.what->centredOn(step->position, prize.place));
  }
}

const Trail* trailAt(const Route& route, float x) {
  const Trail* latest = nullptr;
  for (const Trail& trail : route.trails) {
    // Trails may be listed in any order. Each lasts until the next begins, and of two at the same
    // x the one listed later wins.
    if (trail.x <= x && (!latest || trail.x >= latest->x)) latest = &trail;
  }
  return latest;
}

// A trail gives way to whatever else is there, and stays out of the seams.
bool hasRoomFor(const Chunk& chunk, const Rect& box) {
  // The shorter side of the overlap counts, so a coin 30 px wide may cut 10 px into an edge and
  // still be laid.
  const auto isInTheWay = [&](const Object& other) {
    const Rect overlap = other.box.intersection(box);
    return other.takesRoom &&
           std::min(overlap.size.width, overlap.size.height) > box.size.width / 3;
  };
  return box.minX() >= chunk.bodyStart() && box.maxX() <= chunk.bodyEnd() &&
         std::ranges::none_of(chunk.main.objects, isInTheWay);
}

// The rows of a band stand across the path, so that they bend with it.
std::vector<Object> bandAt(const Trail& trail, const Footprint& step, Vec2 heading) {
  const Collectible& coin = *trail.coinAt(step.isOnGround);
  const float thickness = trail.rows * (coin.size.height + COIN_AIR);
  constexpr float MIDDLE_TO_FLOOR = 46;
  // A thick band is raised to keep it out of the floor: 120 px gives 60 - 46 = 14 px upwards,
  // while 80 px stays centred on the path.
  const Vec2 middle = step.position + Vec2{0, std::max(thickness / 2 - MIDDLE_TO_FLOOR, 0.0f)};
  const Vec2 across = Vec2{-heading.y, heading.x} / std::hypot(heading.x, heading.y);
  std::vector<Object> band;
  for (const Object& upright : coin.stackedOn({}, trail.rows, trail.place)) {
    band.push_back(coin.centredOn(middle + across * upright.box.midY(), trail.place));
  }
  return band;
}

void layTrails(Chunk& chunk, const std::vector<Footprint>& path) {
  constexpr size_t SMOOTHING = 16;  // steps to either side, over which the heading is taken
  float sinceLast = 0;
  // Written as a sum, because size() - SMOOTHING would wrap around on a path of fewer than 16
  // steps.
  for (size_t i = SMOOTHING; i + SMOOTHING < path.size(); ++i) {
    sinceLast += PATH_STEP;
    const Trail* trail = trailAt(chunk.route, path[i].position.x);
    if (!trail || !trail->coinAt(path[i].isOnGround) || sinceLast < trail->spacing) continue;
    // Restarts even if no coin of the band finds room, so that an obstacle leaves a gap without
    // shifting the bands after it.
    sinceLast = 0;
    const Vec2 heading = path[i + SMOOTHING].position - path[i - SMOOTHING].position;
    for (Object& coin : bandAt(*trail, path[i], heading)) {
      if (hasRoomFor(chunk, coin.box)) chunk.main.objects.push_back(std::move(coin));
    }
  }
}

}  // namespace

void followRoute(Chunk& chunk) {
  const Route& route = chunk.route;
  if (route.speeds.empty()) {
    if (!route.trails.empty()) fail(route.trails.front().place, "a trail needs a \"speed\"");
    if (!route.prizes.empty()) fail(route.prizes.front().place, "a prize needs a \"speed\"");
    return;
  }
  // Two speeds make six rehearsals. The punctual ones come first, so a route that fails regardless
  // of timing is reported without a lateness.
  for (const float lateness : {0.0f, -TIMING_MARGIN, TIMING_MARGIN}) {
    for (const float speed : route.speeds) rehearse(chunk, speed, lateness);
  }
  const std::vector<Footprint> path = resampled(rehearse(chunk, route.speeds.front(), 0));
  layPrizes(chunk, path);
  layTrails(chunk, path);
}

}  // namespace bake
