/*
 * Foresees a run frame by frame, taking its speed to stay the same. The constructor first fixes
 * the map's position in each moment; then `survey` gives the moments spans over what lies near the
 * hero, and `foreseeDarts` adds the darts. Boxes and prizes are copied into `_contents` and the
 * spans point there, so those vectors must not change once they are surveyed. The binary searches
 * over them count on lists in order of x.
 */
#include "tools/drive/pilot/Outlook.h"

#include <algorithm>

#include "game/world/Placement.h"

namespace drive {
namespace {

using engine::MapObject;
using run::Box;

// The part of the screen in which a hero of any size can touch something.
constexpr float NEAR_UNTIL_X = motion::HOME_X + 150;

constexpr float POINT_COIN_WORTH = 1;
constexpr float WORTH_PER_GOLD = 3;
constexpr float RARITY_WORTH = 30;
constexpr float ITEM_WORTH = 20;

float worthOfCoin(int kind) {
  switch (kind) {
    case MyCoin::COIN_BGOLD:
    case MyCoin::COIN_BGOLD1:
    case MyCoin::COIN_SGOLD:
    case MyCoin::COIN_SGOLD1: return WORTH_PER_GOLD * MyCoin::TYPE_SCORE[kind];
    case MyCoin::COIN_DIAMOND:
    case MyCoin::COIN_DIAMOND1:
    case MyCoin::COIN_CHARACTER:
    case MyCoin::COIN_PET:
    case MyCoin::COIN_TICKET: return RARITY_WORTH;
    default: return POINT_COIN_WORTH;
  }
}

// Marks where a dart is in each of the moments, until it has left the screen.
void flyDart(engine::Vec2 point, float warning, float rate, std::span<Moment> during) {
  // `point` is a copy that carries over from one moment to the next, so the moments must follow
  // each other without gaps. While the dart is still beyond `NEAR_UNTIL_X`, it flies on
  // unrecorded.
  for (Moment& moment : during) {
    MyDart::advance(point.x, warning, rate, run::DART_SPEED, FRAME_SECONDS);
    if (point.x < 0) return;
    if (point.x < NEAR_UNTIL_X) moment.darts.push_back({point, MyDart::TYPE_SIZE.front()});
  }
}

// A dart that the map holds flies from the moment that its warning begins.
void launchDart(const MapObject& record, float pace, std::span<Moment> moments) {
  for (size_t frame = 0; frame < moments.size(); ++frame) {
    if (const auto warning = run::dartWarning(record, moments[frame].mapX, pace)) {
      const engine::Vec2 point{run::SCREEN_RIGHT, record.y + MyDart::HEIGHT_ABOVE_RECORD};
      // The frame in which the warning begins is the first of the flight, and returning here keeps
      // a record from launching twice.
      return flyDart(point, *warning, pace, moments.subspan(frame));
    }
  }
}

float xOf(const Box& box) {
  return box.centre.x;
}

float prizeX(const Prize& prize) {
  return prize.box.centre.x;
}

std::vector<Prize> prizesOf(const MyMap& map) {
  std::vector<Prize> prizes;
  for (const MyItem* item : map.itemList) prizes.push_back({run::boxOf(*item), ITEM_WORTH});
  for (const MyCoin* coin : map.coinList) {
    if (!coin->attracted) prizes.push_back({run::boxOf(*coin), worthOfCoin(coin->type)});
  }
  for (int kind = 0; kind < MyCoin::KIND_COUNT; ++kind) {
    const engine::Size size = MyCoin::TYPE_SIZE[kind];
    for (const MapObject& record : map.objectsOf(MyCoin::TYPE_NAME[kind])) {
      prizes.push_back({{centreOnRecord(record, size), size}, worthOfCoin(kind)});
    }
  }
  // Live nodes and map records come in one after the other, but the binary search in `survey`
  // needs a single order by x.
  std::ranges::stable_sort(prizes, {}, prizeX);
  return prizes;
}

template <class T>
std::vector<Box> boxesOf(const MyMap::Nodes<T>& nodes) {
  std::vector<Box> boxes;
  for (const T* node : nodes) boxes.push_back(run::boxOf(*node));
  return boxes;
}

// Of a list that is sorted by x.
template <class T>
std::span<const T> between(const std::vector<T>& list, float left, float right,
                           float (*x)(const T&)) {
  // Takes in `left` but not `right`, so ranges that share a border never hold the same entry
  // twice.
  return {std::ranges::lower_bound(list, left, {}, x),
          std::ranges::lower_bound(list, right, {}, x)};
}

// Of records that are sorted by their right edge.
run::Records between(run::Records list, float left, float right) {
  while (!list.empty() && list.front().right() < left) list = list.subspan(1);
  while (!list.empty() && list.back().x > right) list = list.first(list.size() - 1);
  return list;
}

}  // namespace

float Surroundings::worthAt(float y, float height) const {
  float worth = 0;
  for (const Prize& prize : prizes) {
    // Compares heights alone: a prize 40 high and a hero 100 high meet when their centres are less
    // than 70 apart.
    if (std::abs(prize.box.centre.y - y) < (prize.box.size.height + height) / 2)
      worth += prize.worth;
  }
  return worth;
}

Outlook::Outlook(const run::World& world, int frames, int margin)
    : rules(world.stage.rules),
      speed(world.stage.runSpeed),
      hasBackPiece(world.stage.course.curBackMap()),
      _margin(margin) {
  const run::ChunkChain& course = world.stage.course;
  const float stride = speed * FRAME_SECONDS;
  const float ahead = course.curMap().getContentSize().width + course.mapX() - NEAR_UNTIL_X;
  // A partial last frame is cut off: with room for 10.7 frames and a margin of 3 there are 16
  // moments, and `frames()` is 10. A chunk that is nearly over gives 0 frames, not a negative
  // count.
  _moments.resize(std::clamp<float>(ahead / stride, 0, frames) + 2 * margin);

  // Starts `margin` strides back, so that `_moments[margin]` begins at the course's present
  // `mapX`.
  float mapX = course.mapX() + margin * stride;
  float seconds = -margin * FRAME_SECONDS;
  for (Moment& moment : _moments) {
    moment.mapXBefore = mapX;
    moment.mapX = mapX -= stride;
    moment.isGiant = world.stage.hero.giant && seconds <= world.powerUps.giantSecondsLeft();
    seconds += FRAME_SECONDS;
    moment.isImmune = seconds < world.stage.hero.hurtTime;
  }
  survey(course.curMap(), 0);
  if (hasBackPiece) survey(*course.curBackMap(), 1);
  foreseeDarts(world);
}

void Outlook::survey(const MyMap& map, size_t piece) {
  const Contents& contents =
      _contents[piece] = {boxesOf(map.trapList), boxesOf(map.blockList), prizesOf(map)};
  for (Moment& moment : _moments) {
    const float left = -moment.mapXBefore, right = NEAR_UNTIL_X - moment.mapX;
    Surroundings& near = moment.pieces[piece];
    near.roads = between(map.roadList, left, right);
    near.walls = between(map.road2List, left, right);
    near.bars = between(map.ropeList, left, right + run::SCREEN_RIGHT);
    near.springboards = between(map.chainList, left, right);
    near.events = between(map.eventList, left, right);
    near.spikes = between(contents.spikes, left, right, xOf);
    near.blocks = between(contents.blocks, left, right, xOf);
    // Turns the span's start back into a number in the whole list, so a block keeps the same
    // number from frame to frame.
    near.firstBlock = near.blocks.data() - contents.blocks.data();
    // One moment's `mapX` is the next one's `mapXBefore`, so a prize passes the hero in at most
    // one frame and is not counted twice.
    near.prizes = between(contents.prizes, motion::HOME_X - moment.mapXBefore,
                          motion::HOME_X - moment.mapX, prizeX);
  }
}

void Outlook::foreseeDarts(const run::World& world) {
  // The margin before the present gets no darts; their flights begin with the first frame to come.
  const std::span moments = std::span(_moments).subspan(_margin);
  for (const MyDart* dart : world.darts.inFlight()) {
    flyDart(dart->getPosition(), dart->warnTime, dart->warnRate, moments);
  }
  for (const MapObject& record : world.stage.course.curMap().dartList) {
    launchDart(record, world.stage.pace, moments);
  }
}

}  // namespace drive
