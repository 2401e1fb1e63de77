/*
 * Feeds small generated tile maps to MyMap and checks what it makes of them: child nodes, sorted
 * object lists, coins and clouds. Content goes from group() and layer() through write() into a
 * temporary file, which createMap() turns into a finished map within the call, while
 * createMapCache() returns one that loading() must still build step by step. Spawning and dropping
 * depend on the map's x position, so the scrolling tests set that first and then run the map.
 */
#include "game/world/MyMap.h"
#include "tests/game/WorldFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Takes objects with y counted upward from the floor and writes them as the file format wants
// them, with y counted down from the top of the 720 high chunk to the object's upper edge. An
// object {0, 0, 900, 90} has its top at 90 and is written with y='630'.
std::string group(std::string_view name, std::initializer_list<MapObject> objects) {
  std::string xml = fmt::format("<objectgroup name='{}'>", name);
  for (const MapObject& it : objects) {
    xml += fmt::format("<object x='{}' y='{}' width='{}' height='{}'/>", it.x, 720 - it.top(),
                       it.width, it.height);
  }
  return xml + "</objectgroup>";
}

// The two zeros are empty cells, one for each tile of the 2 by 1 chunk. The {:d} prints the bool
// as 0 or 1, as the attribute needs.
std::string layer(bool isVisible) {
  return fmt::format(
      "<layer width='2' height='1' visible='{:d}'><data encoding='csv'>0,0</data></layer>",
      isVisible);
}

std::vector<int> leftEdges(const MyMap::Objects& objects) {
  std::vector<int> edges;
  for (const MapObject& object : objects) edges.push_back(object.x);
  return edges;
}

struct MapTest : WorldTest {
  // A chunk of 4000 by 720.
  std::string write(const std::string& content) const {
    return folder.write("chunk.tmx",
                        "<map orientation='orthogonal' width='2' height='1' tilewidth='2000' "
                        "tileheight='720'>" +
                            content + "</map>");
  }

  MyMap* build(const std::string& content) { return add(MyMap::createMap(write(content))); }

  // The position must be set before run(), which picks the objects to spawn or drop by where the
  // map then stands.
  static void scrollTo(MyMap* map, float x) {
    map->setPositionX(x);
    map->run();
  }

  TempFolder folder;
};

TEST_F(MapTest, BuildsInOneStepForEachLayerAndGroup) {
  MyMap* map = MyMap::createMapCache(write(layer(true) + layer(false) + layer(true)));
  while (!map->isParsed()) EXPECT_EQ(map->loadStep, 10000);

  int steps = 0;
  for (; !map->isBuilt(); ++steps) map->loading();

  // Three of the steps are the layers. The hidden one costs a step too but leaves no child, so two
  // children remain and they keep the tags 1 and 3 of their places in the file.
  EXPECT_EQ(steps, 42 + 3);
  EXPECT_EQ(map->getContentSize(), (Size{4000, 720}));
  ASSERT_EQ(map->getChildren().size(), 2u);
  EXPECT_EQ(map->getChildByTag(1)->getLocalZOrder(), 1);
  EXPECT_EQ(map->getChildByTag(3)->getLocalZOrder(), 3);
}

TEST_F(MapTest, SortsAndMergesItsGroups) {
  MyMap* map = build(group("road", {{0, 0, 900, 90}, {100, 300, 50, 10}}) +
                     group("road2", {{400, 0, 10, 200}}) + group("event2", {{10, 0, 5, 5}}) +
                     group("event0", {{30, 0, 5, 5}}) + group("event1", {{20, 0, 5, 5}}) +
                     group("chain", {{100, 40, 30, 60}}) + group("change", {{900, 0, 9, 9}}) +
                     group("speedup", {{200, 100, 9, 9}}) + group("block1", {{500, 0, 9, 9}}) +
                     group("sblock1", {{200, 100, 9, 9}}) +
                     group("traps1", {{700, 100, 9, 9}, {200, 100, 9, 9}}));

  // The order is by upper edge, highest first: 310, then 200, then 90. The object of road2 is
  // merged into this list and is also kept in its own.
  EXPECT_THAT(leftEdges(map->roadList), ElementsAre(100, 400, 0));
  EXPECT_THAT(leftEdges(map->road2List), ElementsAre(400));
  ASSERT_THAT(leftEdges(map->eventList), ElementsAre(10, 20, 30));
  // The digit of the group's name becomes the type, so the object from event2 has type 2. The
  // default of -1 tells a missing type from the real type 0 checked next.
  EXPECT_EQ(map->eventList[0].getInt("type", -1), 2);
  EXPECT_EQ(map->eventList[2].getInt("type", -1), 0);
  EXPECT_THAT(map->itemList, ElementsAre(IsAt(237, 137), IsAt(958, 58)));
  // Both kinds of block share one list and one offset from the object's lower left corner: 200 +
  // 40.5 and 100 + 43, then 500 + 40.5 and 0 + 43.
  EXPECT_THAT(map->blockList, ElementsAre(IsAt(240.5, 143), IsAt(540.5, 43)));
  EXPECT_THAT(map->trapList, ElementsAre(IsAt(215, 155), IsAt(715, 155)));
  EXPECT_THAT(map->getChildren(), testing::IsSupersetOf({IsAt(115, 70), IsAt(45, 30)}))
      << "a springboard and a door";
}

TEST_F(MapTest, SpawnsCoinsNearTheScreenAndDropsWhatHasLeftIt) {
  // With three tickets found the chance of another is zero, so creating the ticket coin is certain
  // to be refused.
  SaveData::setTicketGetCount(3);
  MyMap* map = build(group("gold", {{1481, 0, 40, 40}, {1480, 0, 40, 40}}) +
                     group("ticket", {{500, 0, 9, 9}}) + group("road", {{0, 0, 100, 90}}));

  // At -100 the object at 1480 stands at 1380 on screen and spawns, while the one at 1481 is a
  // pixel too far. The road's right edge is at exactly 0, which still keeps it; one pixel more
  // drops it.
  scrollTo(map, -100);
  EXPECT_THAT(map->coinList, ElementsAre(IsAt(1500, 20)));
  EXPECT_THAT(map->objectsOf("ticket"), IsEmpty()) << "a refused coin is not tried again";
  EXPECT_EQ(map->roadList.size(), 1u);

  scrollTo(map, -101);
  ASSERT_EQ(map->coinList.size(), 2u);
  EXPECT_THAT(map->roadList, IsEmpty());

  MyCoin* first = map->coinList.front();
  // The first coin reaches to 1500 + 20 = 1520 and so ends at -1, off the screen. The second ends
  // at 0 and stays.
  scrollTo(map, -1521);
  EXPECT_THAT(map->coinList, ElementsAre(IsAt(1501, 20)));
  // A dropped coin is free again, so the next create() hands out the same object.
  EXPECT_EQ(MyCoin::create(MyCoin::COIN_SILVER, Vec2{}), first);
}

TEST_F(MapTest, FloatObjectsOnScreenBecomeCloudRoadsOnce) {
  MyMap* map = build(group("road", {{0, 0, 3000, 90}}) +
                     group("float", {{200, 0, 179, 90}, {1380, 0, 180, 90}, {1381, 0, 500, 90}}));
  map->setPositionX(-100);
  map->addFloatCloud();
  // The second call must change nothing, because objects that became roads have left floatList.
  map->addFloatCloud();

  // The screen ends at 1280: 1380 - 100 just reaches it and 1381 - 100 does not. The new roads go
  // in front of the old one.
  ASSERT_THAT(leftEdges(map->roadList), ElementsAre(200, 1380, 0));
  EXPECT_EQ(map->roadList[0].getInt("floatCloud"), 1);
  EXPECT_THAT(leftEdges(map->floatList), ElementsAre(1381));
  ASSERT_THAT(map->getChildren(), ElementsAre(IsAt(1380, 90), IsAt(200, 90)));
  // A road gets one cloud for each full 90 of its width, at 60, 150 and so on. A width of 180 has
  // room for two, and 179 for only one.
  EXPECT_THAT(map->getChildren()[0]->getChildren(), ElementsAre(IsAt(60, 0), IsAt(150, 0)));
  EXPECT_THAT(map->getChildren()[1]->getChildren(), ElementsAre(IsAt(60, 0)));
}

TEST_F(MapTest, AMissingFileGivesNothingAndAGarbledOneIsReportedByItsPath) {
  LogCapture log;
  EXPECT_EQ(MyMap::createMapCache("data/map/none.tmx"), nullptr);
  EXPECT_THAT(log.errors, IsEmpty());

  const std::string path = folder.write("garbled.tmx", "<map><layer");
  MyMap* map = MyMap::createMap(path);
  // Unlike a missing file, a garbled one still yields a map, which counts as built so that a
  // caller waiting for isBuilt() doesn't wait forever.
  EXPECT_TRUE(map->isBuilt() && map->isBroken());
  EXPECT_EQ(map->getContentSize(), Size{});
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr(path)));
}

TEST_F(MapTest, CanBeDroppedWhileItIsBeingParsed) {
  const std::string path = write(layer(true));
  const int nodes = Node::liveCount();
  for (int i = 0; i < 20; ++i) {
    MyMap* map = MyMap::createMapCache(path);
    // Odd rounds give the map to the scene and take it back, even rounds never give it an owner.
    // Either way draining the pool must release it, even if the parser is still at work.
    if (i % 2) add(map)->removeFromParent();
    drainPool();
  }
  EXPECT_EQ(Node::liveCount(), nodes);
}

}  // namespace
