// The life of a chunk once it is built. `MyMapBuild.cpp` builds it.
#include "game/world/MyMap.h"

#include <algorithm>

#include "data/GameLog.h"
#include "data/Screen.h"
#include "game/world/ItemSheet.h"

using namespace engine;

namespace {

constexpr float COIN_SPAWN_X = 1380;

constexpr int Z_CLOUDS = MyMap::Z_OBJECTS + 1;
constexpr int CLOUD_TILE_WIDTH = 90;
constexpr int FIRST_CLOUD_TILE_X = 60;

bool isOnScreen(const MapObject& object, float mapX) {
  // A box of negative size is logged and counts as off screen, so addFloatCloud leaves it in
  // floatList.
  if (object.width < 0 || object.height < 0) {
    gameLog.error("矩形的长、宽不能小于0");
    return false;
  }
  const Rect box{{object.x + mapX, static_cast<float>(object.y)},
                 {static_cast<float>(object.width), static_cast<float>(object.height)}};
  return box.intersects(SCREEN_RECT);
}

}  // namespace

bool less_1(const MapObject& a, const MapObject& b) {
  // dropPassed stops at the first record that is still ahead, which is enough only in this order.
  return a.right() < b.right();
}

bool less_2(const Node* a, const Node* b) {
  return a->getPositionX() < b->getPositionX();
}

Node* createCloud(const MapObject& object) {
  Node* cloud = Node::create();
  cloud->setPosition(object.x, object.top());
  // A width of 270 gives three tiles, at 60, 150 and 240.
  for (int i = 0; i < object.width / CLOUD_TILE_WIDTH; ++i) {
    Sprite* tile = createItemSprite("map_99.png");
    tile->setPositionX(FIRST_CLOUD_TILE_X + i * CLOUD_TILE_WIDTH);
    cloud->addChild(tile, i);
  }
  return cloud;
}

void MyMap::run() {
  dropPassed(roadList);
  dropPassed(road2List);
  dropPassed(ropeList);
  spawnCoins();
  dropPassed(coinList);
  dropPassed(itemList);
  dropPassed(trapList);
  dropPassed(eventList);
  dropPassed(blockList);
  dropPassed(dartList);
  dropPassed(floatList);
}

void MyMap::spawnCoins() {
  for (int kind = 0; kind < MyCoin::KIND_COUNT; ++kind) {
    Objects* waiting = findGroup(MyCoin::TYPE_NAME[kind]);
    if (!waiting) continue;
    auto record = waiting->begin();
    // Records are taken from the front up to the first that is too far right, so the group has to
    // be in order of x. With the chunk at -500, x 1800 lies at 1300 and is spawned, while 1900
    // lies at 1400 and waits.
    for (; record != waiting->end() && record->x + getPositionX() <= COIN_SPAWN_X; ++record) {
      MyCoin* coin = MyCoin::create(kind, *record);
      if (!coin) continue;
      coinList.emplace_back(coin);
      addChild(coin, Z_OBJECTS);
    }
    // The records passed over leave the group, even where no coin could be made, so none is tried
    // twice.
    waiting->erase(waiting->begin(), record);
  }
}

// Lists are trimmed from the front only, so the work does not grow with the chunk.
void MyMap::dropPassed(Objects& list) const {
  const auto isAhead = [&](const MapObject& it) { return it.right() + getPositionX() >= 0; };
  // If nothing is ahead, find_if answers the end and the whole list goes.
  list.erase(list.begin(), std::ranges::find_if(list, isAhead));
}

template <class T>
void MyMap::dropPassed(Nodes<T>& list) {
  const auto hasPassed = [&](const Node* node) {
    // The position is the node's centre, so half the width leads to its right edge.
    return node->getPositionX() + node->getContentSize().width / 2 + getPositionX() < 0;
  };
  while (!list.empty() && hasPassed(list.front())) removeObject(list.front().get(), list);
}

void MyMap::addFloatCloud() {
  const size_t roadsBefore = roadList.size();
  // Going backwards, erasing entry i does not shift those still to be visited.
  for (size_t i = floatList.size(); i-- > 0;) {
    if (!isOnScreen(floatList[i], getPositionX())) continue;
    MapObject& cloud = roadList.emplace_back(std::move(floatList[i]));
    cloud.setInt(KEY_FLOAT_CLOUD, 1);
    addChild(createCloud(cloud), Z_CLOUDS, "floatCloud");
    floatList.erase(floatList.begin() + i);
  }
  // The new clouds were put at the end, and dropPassed needs the order by right edge again.
  if (roadList.size() != roadsBefore) std::ranges::stable_sort(roadList, less_1);
}

void MyMap::removeEventPoint(MapObject event) {
  // Only the first equal record goes; without a match the list stays as it is.
  const auto found = std::ranges::find(eventList, event);
  if (found != eventList.end()) eventList.erase(found);
}

template <class T>
void MyMap::removeObject(T* object, Nodes<T>& list) {
  if (!object) return;
  removeChild(object);
  // The node is matched by pointer after it has left the chunk, so the handles must still answer
  // for it.
  std::erase_if(list, [object](const Handle<T>& listed) { return listed.get() == object; });
}

void MyMap::removeTrap(Trap* trap) {
  removeObject(trap, trapList);
}

void MyMap::removeBlock(MyBlock* block) {
  removeObject(block, blockList);
}

void MyMap::removeCoin(MyCoin* coin) {
  removeObject(coin, coinList);
}

void MyMap::removeItem(MyItem* item) {
  removeObject(item, itemList);
}

const MyMap::Objects& MyMap::objectsOf(std::string_view group) const {
  // One lasting empty list serves for a missing group, so the returned reference stays valid. For
  // a group that exists it points into _info, where spawnCoins shortens the coin groups.
  static const Objects NONE;
  const auto found = std::ranges::find(_info.objectGroups, group, &ObjectGroup::name);
  return found == _info.objectGroups.end() ? NONE : found->objects;
}

MyMap::Objects* MyMap::findGroup(std::string_view group) {
  const auto found = std::ranges::find(_info.objectGroups, group, &ObjectGroup::name);
  return found == _info.objectGroups.end() ? nullptr : &found->objects;
}

void MyMap::onExit() {
  // This comes first, so that nothing is cleared while the worker is still parsing.
  waitForParse();
  for (Objects* list :
       {&roadList, &road2List, &ropeList, &floatList, &chainList, &eventList, &dartList}) {
    list->clear();
  }
  coinList.clear();
  itemList.clear();
  trapList.clear();
  blockList.clear();
  Node::onExit();
}
