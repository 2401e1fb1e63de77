#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tilemap/MapInfo.h"
#include "game/world/MyBlock.h"
#include "game/world/MyCoin.h"
#include "game/world/MyItem.h"
#include "game/world/Trap.h"

// One chunk of course: its tile layers and everything that stands on it, in the chunk's own
// coordinates. The scene scrolls it by moving the node to the left.
//
// So that a run never stalls, a worker thread parses the file, and the main thread then builds the
// chunk in small steps, one for each call of `loading`.
class MyMap : public engine::Node {
 public:
  using Objects = std::vector<engine::MapObject>;
  template <class T>
  using Nodes = std::vector<engine::Handle<T>>;

  // The values of an event point's `KEY_TYPE`.
  enum EventType { EVENT_DOOR, EVENT_REAPPEAR, EVENT_LEAVE_BACK_PIECE };

  // What the map writes into object records.
  static constexpr std::string_view KEY_TYPE = "type";
  static constexpr std::string_view KEY_FLOAT_CLOUD = "floatCloud";  // 1 on a road that is a cloud

  static constexpr int Z_OBJECTS = 100000;
  static constexpr int STEP_FIRST = 10000;
  static constexpr int STEP_BUILT = -1;

  // A chunk whose parse has begun, and a chunk that is fully built. Null when the file is missing.
  static MyMap* createMapCache(const std::string& path);
  static MyMap* createMap(const std::string& path);

  bool initCache(const std::string& path);
  bool init(const std::string& path);

  // One build step; nothing while the worker is still parsing, or once the chunk is built.
  void loading();

  // Waits for the worker and takes all the steps that are left.
  void finishLoading();

  bool isParsed() const;
  bool isBuilt() const { return loadStep < 0; }

  // Whether the file turned out not to parse. Such a chunk is built empty, with no size.
  bool isBroken() const { return _isBroken; }

  // Spawns the coins that come near the screen and drops whatever has left it.
  void run();

  // Turns the float objects that are on screen into clouds to walk on.
  void addFloatCloud();

  void removeEventPoint(engine::MapObject event);
  void removeTrap(Trap* trap);
  void removeBlock(MyBlock* block);
  void removeCoin(MyCoin* coin);
  void removeItem(MyItem* item);

  // The file's objects of that group; of a coin group, those that have not been spawned yet.
  const Objects& objectsOf(std::string_view group) const;

  void onExit() override;

  // Records are sorted by their right edge, and nodes other than coins by their x.
  Objects roadList;   // floors, walls and clouds
  Objects road2List;  // walls
  Objects ropeList;   // bars for the hook
  Objects floatList;  // clouds to be
  Objects chainList;  // springboards
  Nodes<MyCoin> coinList;
  Nodes<MyItem> itemList;
  Nodes<Trap> trapList;
  Objects eventList;
  Nodes<MyBlock> blockList;
  Objects dartList;  // launch points
  int loadStep = STEP_FIRST;

 private:
  struct Parse;

  void waitForParse() const;
  void buildStep(int step);
  void takeParsedMap();
  void buildLastLayer();
  void readSpringboards();
  void readEvents();
  void readWalls();
  void addSpringboards(const Objects& records);
  template <class T>
  void addObjects(int type, Nodes<T>& list);
  Objects sortedObjects(std::string_view group) const;
  Objects* findGroup(std::string_view group);

  void spawnCoins();
  void dropPassed(Objects& list) const;
  template <class T>
  void dropPassed(Nodes<T>& list);
  template <class T>
  void removeObject(T* object, Nodes<T>& list);

  std::shared_ptr<Parse> _parse;  // all that the worker touches
  engine::MapInfo _info;
  bool _isBroken = false;
  // Joined when the chunk goes, so that no worker is left reading files, or freeing what it read,
  // when the process ends.
  std::jthread _worker;
};

// The order of object records, by right edge, and of nodes, by x.
bool less_1(const engine::MapObject& a, const engine::MapObject& b);
bool less_2(const engine::Node* a, const engine::Node* b);

// The picture of a cloud platform along the top of a float object.
engine::Node* createCloud(const engine::MapObject& object);
