// What the game relies on in the chunks that it ships.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/base/Files.h"
#include "engine/tilemap/MapInfo.h"
#include "game/world/MyCoin.h"
#include "game/world/MyItem.h"
#include "tests/tools/BakedChunks.h"

namespace {

using engine::MapInfo;
using engine::MapObject;

// Lengths of the stretch that chunks of a mode share, in map units. Each has to be a whole number
// of tiles, because stretchAt() steps by the tile width.
constexpr int SEAM = 1290;
constexpr int EXTREME_SEAM = 1320;

// Leaves out the "fevertime" family, so the tests for sprints and passages do not cover it.
std::vector<std::string> rooftopChunks() {
  std::vector<std::string> names = bakedChunks("map");
  std::ranges::copy(bakedChunks("Windmap"), std::back_inserter(names));
  return names;
}

// A split chunk has files ending in _1, _2 and _3 but none under its plain name. A name without
// any file counts as split too, and then fails when its _1 is loaded.
bool isSplit(const std::string& name) {
  return !engine::assetExists(name + ".tmx");
}

MapInfo mainPieceOf(const std::string& name) {
  return MapInfo::load(name + (isSplit(name) ? "_1.tmx" : ".tmx"));
}

int lengthOf(const MapInfo& map) {
  return map.columns * map.tileWidth;
}

// Merges the groups and sorts by left edge. The sweep over floors and floats needs that order, and
// it makes at(0) the leftmost object.
std::vector<MapObject> objectsOf(const MapInfo& map, std::initializer_list<std::string> groups) {
  std::vector<MapObject> objects;
  for (const engine::ObjectGroup& group : map.objectGroups) {
    if (std::ranges::find(groups, group.name) == groups.end()) continue;
    objects.insert(objects.end(), group.objects.begin(), group.objects.end());
  }
  std::ranges::sort(objects, {}, &MapObject::x);
  return objects;
}

// The tiles of each cell, and the height of the floor, over one seam's length.
std::vector<std::vector<uint32_t>> stretchAt(const MapInfo& map, int left, int length) {
  // Goes column by column, with one entry for each row. Empty tiles are dropped, so two stretches
  // are equal even if one map has an extra layer that is blank there. The stretch must lie within
  // the map, or the index would run on into the next row.
  std::vector<std::vector<uint32_t>> cells;
  for (int x = left; x < left + length; x += map.tileWidth) {
    for (int row = 0; row < map.rows; ++row) {
      cells.emplace_back();
      for (const engine::TileLayerInfo& layer : map.layers) {
        const uint32_t tile = layer.cells[row * map.columns + x / map.tileWidth];
        if (tile != 0) cells.back().push_back(tile);
      }
    }
    // The floor's height goes into the entry of the column's last row, so stretches that look
    // alike but differ in their floors are unequal.
    for (const MapObject& floor : objectsOf(map, {"road"})) {
      if (floor.x <= x && x < floor.right()) cells.back().push_back(floor.top());
    }
  }
  return cells;
}

TEST(CoursesTest, EveryChunkOfAModeBeginsAndEndsWithTheSameStretch) {
  for (const auto& [mode, length] : {std::pair{bakedChunks("map"), SEAM},
                                     {bakedChunks("fevertime"), SEAM},
                                     {bakedChunks("Windmap"), EXTREME_SEAM}}) {
    // The first chunk of the mode is the measure for both ends of all its chunks. Since each end
    // equals the same stretch, any chunk can follow any other without a visible or walkable break.
    const auto seam = stretchAt(mainPieceOf(mode.front()), 0, length);
    for (const std::string& name : mode) {
      const MapInfo map = mainPieceOf(name);
      EXPECT_EQ(length % map.tileWidth, 0);
      EXPECT_THAT(lengthOf(map), testing::AllOf(testing::Ge(8000), testing::Le(12000))) << name;
      EXPECT_TRUE(stretchAt(map, 0, length) == seam) << name;
      EXPECT_TRUE(stretchAt(map, lengthOf(map) - length, length) == seam) << name;
    }
  }
}

TEST(CoursesTest, AHeroWhoseSprintEndsAnywhereHasAFloorOrAFloatBelowHim) {
  constexpr int LOWEST_SPRINTING_FEET = 350;
  for (const std::string& name : rooftopChunks()) {
    const MapInfo map = mainPieceOf(name);
    // Everything from 0 to `covered` has something beneath it. With floors at 0 to 600 and 900 to
    // 1200 and a float at 585 to 915, it grows to 600, 915 and 1200. Without the float it would
    // stay at 600, as the second floor starts beyond it.
    int covered = 0;
    for (const MapObject& floor : objectsOf(map, {"road", "float"})) {
      if (floor.top() < LOWEST_SPRINTING_FEET && floor.x <= covered) {
        covered = std::max(covered, floor.right());
      }
    }
    EXPECT_EQ(covered, lengthOf(map)) << name;
  }
}

TEST(CoursesTest, EveryPassageLeadsOverAFloorAndBackToSafeGround) {
  constexpr int LANDING_ROOM = 500;
  // One floor must span the whole range; two that merely touch do not count.
  const auto hasFloor = [](const MapInfo& map, int from, int to) {
    const auto spans = [&](const MapObject& f) { return f.x <= from && f.right() >= to; };
    return std::ranges::any_of(objectsOf(map, {"road"}), spans);
  };
  std::vector<std::string> names = rooftopChunks();
  std::erase_if(names, std::not_fn(isSplit));
  // Without this, the loop below would pass by checking nothing if no chunk were split.
  EXPECT_GE(names.size(), 3);
  for (const std::string& name : names) {
    const MapInfo main = mainPieceOf(name), back = MapInfo::load(name + "_3.tmx");
    // In the order in which the hero meets them: the way in, the start and end of the passage's
    // own stretch, and the way back. They can be compared across two maps because both have the
    // same length. A missing event makes at(0) throw, which fails the test.
    const std::vector<int> events = {
        objectsOf(main, {"event0"}).at(0).right(), objectsOf(back, {"event1"}).at(0).x,
        objectsOf(back, {"event2"}).at(0).x, objectsOf(main, {"event1"}).at(0).x};
    EXPECT_TRUE(std::ranges::is_sorted(events)) << name;
    EXPECT_EQ(lengthOf(back), lengthOf(main)) << name;
    EXPECT_TRUE(hasFloor(back, events[1], events[2])) << name;
    EXPECT_TRUE(hasFloor(main, events[3], events[3] + LANDING_ROOM)) << name;
  }
}

TEST(CoursesTest, TheClassicCourseUsesEveryGroupThatItActsOnAndNoOther) {
  // Compared as whole sets, so the test fails both for a group that is known but unused and for
  // one that is used but unknown. A new kind of object has to be added here as well.
  std::set<std::string> known = {"road",   "road2",  "rope",  "float",  "chain",  "event0",
                                 "event1", "event2", "darts", "traps1", "block1", "sblock1"};
  for (const auto& coin : MyCoin::TYPE_NAME) known.emplace(coin);
  for (int kind = 0; kind <= MyItem::ITEM_BIG; ++kind) known.emplace(MyItem::TYPE_NAME[kind]);

  std::set<std::string> used;
  for (const std::string& name : bakedChunks("map")) {
    std::vector<MapInfo> pieces = {mainPieceOf(name)};
    if (isSplit(name)) pieces.push_back(MapInfo::load(name + "_3.tmx"));
    for (const MapInfo& piece : pieces) {
      for (const engine::ObjectGroup& group : piece.objectGroups) used.insert(group.name);
    }
  }
  EXPECT_EQ(used, known);
}

TEST(CoursesTest, EachPairOfTreasureChunksOutlastsTheClockWhenEveryDashIsTaken) {
  constexpr int SCREEN = 1280, SPEED = 800, SECONDS = 30, GAIN_OF_A_DASH = 800;
  for (const int group : {1, 2, 3}) {
    // Starts at minus the 24000 units covered in 30 seconds at full speed; each chunk then adds
    // its length less one screen and 800 for every dash. Two chunks of 14000 with one dash each
    // add 2 * 11920 = 23840, which would fall 160 short.
    int spare = -SPEED * SECONDS;
    for (const int number : {1, 2}) {
      const MapInfo map = mainPieceOf(fmt::format("data/map/jiangli{:03}_{:02}", group, number));
      spare += lengthOf(map) - SCREEN - GAIN_OF_A_DASH * objectsOf(map, {"sprint1"}).size();
    }
    EXPECT_GT(spare, 0) << "group " << group;
  }
}

}  // namespace
