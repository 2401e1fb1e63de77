// How a chunk comes to be: the parse on a worker thread, then the build, one step at a time.
#include <algorithm>
#include <atomic>
#include <thread>

#include "data/GameLog.h"
#include "engine/base/Files.h"
#include "engine/tilemap/TileLayer.h"
#include "game/world/MyMap.h"

using namespace engine;

namespace {

// The values of `loadStep`, in the order of the build. A range has one step for each kind.
enum Step {
  STEP_TAKE_MAP = MyMap::STEP_FIRST,
  STEP_TILE_LAYERS,
  STEP_DROP_PARSE = 11000,
  STEP_ROADS = 1,
  STEP_ROPES,
  STEP_FLOATS,
  STEP_SPRINGBOARDS,
  STEP_EVENTS,
  STEP_DARTS,
  STEP_WALLS,
  STEP_COINS = 10,
  STEP_COINS_END = STEP_COINS + static_cast<int>(MyCoin::KIND_COUNT),
  STEP_BEFORE_ITEMS = 29,
  STEP_ITEMS,
  // This end is exclusive and falls on the springboards' own kind, so the item steps skip them;
  // `readSpringboards` and `readEvents` make them instead.
  STEP_ITEMS_END = STEP_ITEMS + static_cast<int>(MyItem::ITEM_SPRINGBOARD),
  STEP_SORT_ITEMS = 49,
  STEP_TRAPS,
  STEP_TRAPS_END,
  STEP_SORT_TRAPS = 99,
  STEP_PLAIN_BLOCKS,
  STEP_SPECIAL_BLOCKS
};

// The step numbers are labels, not a running order. After 11000 the build goes through 1 to 7, 10
// up to `STEP_COINS_END`, 29, 30 up to `STEP_ITEMS_END`, 49 to 51 and 99 to 101. The end steps
// build nothing. The computed ones must stay below 29 and 49, or the ranges would overlap.
int stepAfter(int step) {
  switch (step) {
    case STEP_TILE_LAYERS: return STEP_DROP_PARSE;
    case STEP_DROP_PARSE: return STEP_ROADS;
    case STEP_WALLS: return STEP_COINS;
    case STEP_COINS_END: return STEP_BEFORE_ITEMS;
    case STEP_ITEMS_END: return STEP_SORT_ITEMS;
    case STEP_TRAPS_END: return STEP_SORT_TRAPS;
    case STEP_SPECIAL_BLOCKS: return MyMap::STEP_BUILT;
    default: return step + 1;
  }
}

bool chunkExists(const std::string& path) {
  if (assetExists(path)) return true;
  gameLog.debug("{},文件不存在f", path);
  return false;
}

template <class T>
void sortByX(MyMap::Nodes<T>& nodes) {
  std::ranges::stable_sort(nodes, less_2, &Handle<T>::get);
}

}  // namespace

// The worker fills it in and then raises the flag; the main thread reads it only after that.
struct MyMap::Parse {
  std::string path;
  MapInfo mapInfo;
  std::optional<std::string> failure;
  std::atomic<bool> mapLoaded = false;

  void run() {
    try {
      mapInfo = MapInfo::load(path);
    } catch (const std::exception& error) {
      failure = error.what();
    }
    // The release store comes last and pairs with the acquire load in `isParsed`, so a thread that
    // sees the flag also sees `mapInfo` and `failure`. It is raised after a failed parse too, or
    // `waitForParse` would spin for ever.
    mapLoaded.store(true, std::memory_order_release);
  }
};

MyMap* MyMap::createMapCache(const std::string& path) {
  if (!chunkExists(path)) return nullptr;
  MyMap* map = make<MyMap>();
  return map->initCache(path) ? map : nullptr;
}

MyMap* MyMap::createMap(const std::string& path) {
  return chunkExists(path) ? engine::create<MyMap>(path) : nullptr;
}

bool MyMap::initCache(const std::string& path) {
  loadStep = STEP_FIRST;
  gameLog.debug("{},正在读取f", path);
  _parse = std::make_shared<Parse>();
  _parse->path = path;
  // The lambda holds its own shared pointer, so the `Parse` lasts as long as the worker uses it.
  // The path is set before the thread starts, because the worker reads it without a lock.
  _worker = std::jthread([parse = _parse] { parse->run(); });
  return true;
}

bool MyMap::init(const std::string& path) {
  if (!initCache(path)) return false;
  finishLoading();
  return true;
}

bool MyMap::isParsed() const {
  // A null `_parse` counts as parsed: `STEP_DROP_PARSE` lets go of it early in the build, and the
  // later steps must still run.
  return !_parse || _parse->mapLoaded.load(std::memory_order_acquire);
}

void MyMap::waitForParse() const {
  while (!isParsed()) std::this_thread::yield();
}

void MyMap::finishLoading() {
  waitForParse();
  while (!isBuilt()) loading();
}

void MyMap::loading() {
  if (isBuilt() || !isParsed()) return;
  // The step repeats until the layers are used up. With three layers, three calls build one each;
  // the fourth finds none, does nothing in `buildStep` and moves on to 11000.
  if (loadStep == STEP_TILE_LAYERS && !_info.layers.empty()) {
    buildLastLayer();
    return;
  }
  buildStep(loadStep);
  loadStep = stepAfter(loadStep);
}

void MyMap::buildStep(int step) {
  if (step >= STEP_COINS && step < STEP_COINS_END) {
    Objects* coins = findGroup(MyCoin::TYPE_NAME[step - STEP_COINS]);
    if (coins) std::ranges::stable_sort(*coins, less_1);
  }
  if (step >= STEP_ITEMS && step < STEP_ITEMS_END) addObjects(step - STEP_ITEMS, itemList);

  switch (step) {
    case STEP_TAKE_MAP: takeParsedMap(); break;
    case STEP_DROP_PARSE: _parse.reset(); break;
    case STEP_ROADS: roadList = sortedObjects("road"); break;
    case STEP_ROPES: ropeList = sortedObjects("rope"); break;
    case STEP_FLOATS: floatList = sortedObjects("float"); break;
    case STEP_SPRINGBOARDS: readSpringboards(); break;
    case STEP_EVENTS: readEvents(); break;
    case STEP_DARTS: dartList = sortedObjects("darts"); break;
    case STEP_WALLS: readWalls(); break;
    case STEP_SORT_ITEMS: sortByX(itemList); break;
    case STEP_TRAPS: addObjects(Trap::TRAP_SPIKE, trapList); break;
    case STEP_SORT_TRAPS: sortByX(trapList); break;
    case STEP_PLAIN_BLOCKS: addObjects(MyBlock::BLOCK_PLAIN, blockList); break;
    case STEP_SPECIAL_BLOCKS:
      addObjects(MyBlock::BLOCK_SPECIAL, blockList);
      sortByX(blockList);
      break;
  }
}

// The size starts at zero because `buildLastLayer` only ever enlarges it. After a failed parse
// `mapInfo` is still default-constructed, so a broken chunk goes through the remaining steps with
// that and `_isBroken` set.
void MyMap::takeParsedMap() {
  setContentSize({});
  _info = std::move(_parse->mapInfo);
  _isBroken = _parse->failure.has_value();
  if (_isBroken) gameLog.error("the chunk {} does not parse: {}", _parse->path, *_parse->failure);
}

void MyMap::buildLastLayer() {
  // Read before the pop, so that a layer keeps its place in the map: three layers get 3, 2 and 1
  // in turn, and a hidden one leaves a gap.
  const int ordinal = static_cast<int>(_info.layers.size());
  TileLayerInfo description = std::move(_info.layers.back());
  _info.layers.pop_back();
  if (!description.isVisible) return;

  TileLayer* layer = TileLayer::create(std::move(description), _info);
  addChild(layer, ordinal, ordinal);
  setContentSize({std::max(getContentSize().width, layer->getContentSize().width),
                  std::max(getContentSize().height, layer->getContentSize().height)});
}

void MyMap::readSpringboards() {
  chainList = sortedObjects(MyItem::TYPE_NAME[MyItem::ITEM_SPRINGBOARD]);
  addSpringboards(chainList);
}

void MyMap::readEvents() {
  for (const EventType type : {EVENT_DOOR, EVENT_REAPPEAR, EVENT_LEAVE_BACK_PIECE}) {
    Objects events = sortedObjects("event" + std::to_string(type));
    // The springboards are made first, because the loop below moves the records away.
    if (type == EVENT_DOOR) addSpringboards(events);
    for (MapObject& event : events) {
      // Once the three groups share one list, this key is what tells their records apart.
      event.setInt(KEY_TYPE, type);
      eventList.push_back(std::move(event));
    }
  }
  std::ranges::stable_sort(eventList, less_1);
}

void MyMap::readWalls() {
  road2List = sortedObjects("road2");
  // Must come after `STEP_ROADS`, which assigns `roadList` afresh. The walls end up in both lists,
  // and the second sort puts the joined one back in order.
  roadList.insert(roadList.end(), road2List.begin(), road2List.end());
  std::ranges::stable_sort(roadList, less_1);
}

void MyMap::addSpringboards(const Objects& records) {
  for (const MapObject& record : records) {
    addChild(MyItem::create(MyItem::ITEM_SPRINGBOARD, record), Z_OBJECTS);
  }
}

template <class T>
void MyMap::addObjects(int type, Nodes<T>& list) {
  for (const MapObject& record : objectsOf(T::TYPE_NAME[type])) {
    // Nodes are appended in record order, so the list is unordered until its sort step has run.
    addChild(list.emplace_back(T::create(type, record)), Z_OBJECTS);
  }
}

MyMap::Objects MyMap::sortedObjects(std::string_view group) const {
  Objects objects = objectsOf(group);
  std::ranges::stable_sort(objects, less_1);
  return objects;
}
