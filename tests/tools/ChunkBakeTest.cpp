/*
 * Bakes small chunk sources in a scratch folder and checks the maps that come out. A chunk's text
 * goes through compile(), which bakes it together with a shared tile sheet and seam piece and
 * loads one resulting map, whose object groups and cells are then compared with hand-computed
 * coordinates. One cell is 30 units wide and high, so most expected numbers are cell counts times
 * 30. Bad sources go through expectRejected() instead, as pairs of a source and the message it
 * must cause.
 */
#include "engine/gfx/Image.h"
#include "engine/tilemap/MapInfo.h"
#include "tests/tools/BakeFixture.h"
#include "tools/bake/course/TileSet.h"

namespace {

using engine::MapInfo;
using engine::MapObject;
using testing::ElementsAre;

const std::string START = "include shared/mode.chunk\n";

// Gives an empty list when the map has no group of that name, so a missing group shows up as a
// failed comparison and not as a crash.
std::vector<MapObject> objectsOf(const MapInfo& map, const std::string& group) {
  const auto found = std::ranges::find(map.objectGroups, group, &engine::ObjectGroup::name);
  return found == map.objectGroups.end() ? std::vector<MapObject>() : found->objects;
}

class ChunkBakeTest : public BakeFixture {
 protected:
  // The strip is six columns of 30, red in the first and blue in the rest, with one column sliced
  // off as a cap at either end. The red cap is what lets a test tell from the tiles where a house
  // begins.
  ChunkBakeTest() {
    write("rooftops.tiles.svg", R"(<svg>
      <defs><svg id="strip" viewBox="0 0 180 30" data-slice="30 0 30 0">
        <rect width="180" height="30" fill="#00f"/><rect width="30" height="30" fill="#f00"/>
      </svg></defs>
      <stamp of="strip" id="house"/><stamp of="strip" id="bar"/><stamp of="strip" id="gallery"/>
      <stamp of="strip" id="gate"/><stamp of="strip" id="gate-front"/></svg>)");
    // The seam is ten cells of house, six high, and lands at both ends of a chunk. Coordinates in
    // the tests therefore start from column 10.
    write("shared/mode.chunk", "object gold 40 40 letter=g\npiece seam\n  house 10 6\nend\n");
  }

  // Each call overwrites a.chunk in the same folder, so a second call within a test is a rebake of
  // a changed source. `result` only chooses which output is loaded; a chunk with a passage needs
  // it, because it gives no a.tmx.
  MapInfo compile(const std::string& body, const std::string& result = "a.tmx") {
    write("a.chunk", START + body);
    bakeSoundly();
    return MapInfo::load(output(result));
  }
};

TEST(PatternTest, StretchesByWholeBaysAndFillsUpFromItsCaps) {
  const bake::Pattern pattern{.columns = 12, .leftCap = 2, .rightCap = 2};
  const auto columnsAt = [&](int length) {
    std::vector<int> columns;
    for (int i = 0; i < length; ++i) columns.push_back(pattern.columnAt(i, length));
    return columns;
  };
  // Four cells hold just the caps. In eleven, the caps and columns 2 to 5 take eight, and the
  // other three are filled by repeating column 1 once and column 10 twice. Sixteen have room for
  // all of 2 to 9 and then 2 to 5 again.
  EXPECT_THAT(columnsAt(4), ElementsAre(0, 1, 10, 11));
  EXPECT_THAT(columnsAt(11), ElementsAre(0, 1, 1, 2, 3, 4, 5, 10, 10, 10, 11));
  EXPECT_THAT(columnsAt(16), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5, 10, 11));
}

TEST_F(ChunkBakeTest, GroundGetsTilesFloorsWallsAndFloats) {
  const MapInfo map = compile("gap 5\nhouse 20 8\n  put event1 2 1 1 4 eventtype=5\n");
  // Two seams of 10, the gap of 5 and the house of 20 make 45.
  EXPECT_EQ(map.columns, 45);
  const std::vector<MapObject> floors = objectsOf(map, "road");
  ASSERT_EQ(floors.size(), 3);
  // The house starts after 10 + 5 columns, at 450, and is 20 * 30 = 600 wide. Its floor ends at
  // 220 + 20 = 240, which is eight cells up.
  EXPECT_EQ(floors[1], (MapObject{450, 220, 600, 20}));
  // The last seam lies lower than the house that it touches, so it has no wall.
  EXPECT_THAT(objectsOf(map, "road2"), ElementsAre(MapObject{450, 0, 601, 237}));
  // The gap runs from 300 to 450, and the float reaches 15 beyond it on both sides.
  EXPECT_THAT(objectsOf(map, "float"), ElementsAre(MapObject{285, 150, 180, 30}));
  // Offsets count from the house's left edge and roof: x is (15 + 2) * 30 = 510 and y is (8 + 1) *
  // 30 = 270.
  EXPECT_THAT(objectsOf(map, "event1"),
              ElementsAre(MapObject{510, 270, 30, 120, {{"eventtype", "5"}}}));

  // Rows are stored from the top down, so the roof of a house eight high in a map of 24 rows is
  // row 16. Column 14 is the last of the gap and empty; the red cap then stands twice before the
  // blue begins.
  const auto roof = map.layers.at(0).cells.begin() + (24 - 8) * map.columns;
  EXPECT_THAT(std::vector(roof + 14, roof + 18), ElementsAre(0, 1, 1, 2));
  const auto tiles = engine::Image::decode(read("rooftops.tiles.png"), "tiles");
  EXPECT_EQ(tiles.pixel(31, 0)[0], 255) << "the red tile's edge is repeated";
  EXPECT_EQ(tiles.pixel(32, 0)[2], 255) << "and so is the blue one's";
}

TEST_F(ChunkBakeTest, ATrailFollowsTheJumpAndStaysOutOfTheSeams) {
  const MapInfo map = compile("speed 560\nhouse 20 6\n  trail gold\ngap 6 jump\nhouse 20 6\n");
  const std::vector<MapObject> coins = objectsOf(map, "gold");
  ASSERT_GT(coins.size(), 25);
  const MapObject highest = std::ranges::max(coins, {}, &MapObject::y);
  // The gap covers columns 30 to 35, so its middle is at 33 * 30. Adding 20 turns the corner of a
  // 40 by 40 coin into its centre.
  EXPECT_NEAR(highest.x + 20, 33 * 30, 30);
  EXPECT_NEAR(highest.y + 20, 180 + 50 + 149, 12);
  // The first seam ends at column 10 and the last begins at 10 + 20 + 6 + 20 = 56.
  EXPECT_GE(coins.front().x, 10 * 30);
  EXPECT_LE(coins.back().right(), 56 * 30);

  const MapInfo arc =
      compile("speed 560\nhouse 20 6\n  trail none air=gold\ngap 6 jump\nhouse 20 6\n");
  // With "none" on the ground and gold in the air, just the coins of the jump are left, so their
  // spread measures its length.
  const std::vector<MapObject> inAir = objectsOf(arc, "gold");
  ASSERT_GT(inAir.size(), 5);
  EXPECT_LT(inAir.back().x - inAir.front().x, 340) << "the length of the jump";
}

TEST_F(ChunkBakeTest, APassageSplitsTheChunkAndItsRemovalJoinsItAgain) {
  const MapInfo back = compile("house 60 6\n  passage 5 30\n    item gold 10 2\n", "a_3.tmx");
  EXPECT_EQ(objectsOf(back, "gold").size(), 1);
  EXPECT_TRUE(exists("a_1.tmx") && exists("a_2.tmx") && !exists("a.tmx"));
  // The source keeps its name but now gives a single map, so the three pieces of the bake before
  // must be gone.
  compile("house 60 6\n");
  EXPECT_FALSE(exists("a_1.tmx") || exists("a_2.tmx") || exists("a_3.tmx"));
}

TEST_F(ChunkBakeTest, RejectsABadChunkByFileAndLine) {
  const std::string street = START + "speed 560 980\nhouse 60 6\n";
  expectRejected({
      {"a.chunk", "", "a.chunk: a chunk needs ground"},
      {"a.chunk", "include no.chunk", "a.chunk:1: include: no such file"},
      {"a.chunk", "piece p\np\nend\np", "a.chunk:2: p: the piece contains itself"},
      {"a.chunk", street + "picture p\ng", "a.chunk:4: picture: its \"end\" is missing"},
      {"a.chunk", street + "hovel 9 6", "a.chunk:4: hovel: it is no statement"},
      {"a.chunk", street + "house 9 12", "a.chunk:4: house: at most 11 high"},
      {"a.chunk", street + "house 9999 6", "a.chunk:4: house: a chunk is at most"},
      {"a.chunk", street + "line gold 0 2 9999 rows=9999 every=1",
       "a.chunk:4: it asks for too many"},
      {"a.chunk", street + "trail gold rows=9999", "a.chunk:4: trail: it is too dense"},
      {"a.chunk", street + "spikes 9 two", "a.chunk:4: spikes: \"two\" is not a number"},
      {"a.chunk", street + "line gold 9 2 5 row=2", "a.chunk:4: line: it has no option \"row\""},
      {"a.chunk", street + "item gold 60 2", "a.chunk:4: it reaches into a seam"},
      {"a.chunk", street + "spikes 30 1", "a.chunk:4: the hero is hurt"},
      {"a.chunk", street + "dart 30 2", "a.chunk:4: the hero is hurt"},
      {"a.chunk", street + "blocks 30 bbb jump", "a.chunk:4: the hero is stopped"},
      {"a.chunk", street + "house 20 9", "a.chunk:4: the hero runs into the wall"},
      {"a.chunk", street + "gap 40 jump", "a.chunk:3: the hero leaves this floor and falls"},
      // Both can be done, but only with perfect timing.
      {"a.chunk", street + "spikes 30 5 jump", "a.chunk:4: the hero is hurt"},
      {"a.chunk", street + "gap 13 jump\nhouse 20 6", "a.chunk:"},
  });
}

}  // namespace
