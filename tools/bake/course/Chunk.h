#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "game/world/MyDart.h"
#include "game/world/Trap.h"
#include "tools/bake/course/TileSet.h"

// A chunk as its source describes it. Lengths are pixels from its bottom left unless they say
// cells.
namespace bake {

using engine::Rect;
using engine::Size;
using engine::Vec2;

constexpr int CHUNK_ROWS = 24;
constexpr float COIN_AIR = 4;  // between the coins of a band

// The object groups that the baker fills itself. Those of coins and items are named by the sources.
namespace group {
inline const std::string FLOOR = "road";
inline const std::string WALL = "road2";
inline const std::string CLOUD = "float";
inline const std::string BAR = "rope";
inline const std::string SPRINGBOARD = "chain";
inline const std::string SPIKE = "traps1";
inline const std::string BLOCK = "block1";
inline const std::string PRIZE_BLOCK = "sblock1";
inline const std::string DART = "darts";
inline const std::string DOOR = "event0";
inline const std::string REAPPEAR = "event1";
inline const std::string WAY_BACK = "event2";
}  // namespace group

// Where the game finds the working part of an object, from the bottom left of its box.
constexpr float BAR_LINE = 15;
constexpr Rect SPIKE_POINT{{10, 30}, Trap::TYPE_SIZE[0]};
constexpr float DART_LINE = MyDart::HEIGHT_ABOVE_RECORD;
constexpr Size DART_SIZE = MyDart::TYPE_SIZE[0];

constexpr Rect boxAround(Vec2 middle, Size size) {
  return {{middle.x - size.width / 2, middle.y - size.height / 2}, size};
}

struct Object {
  std::string group;
  Rect box;
  std::string place;
  std::map<std::string, std::string> properties{};
  bool takesRoom = true;  // a trail of coins gives way to it
};

// A pattern with its pivot on a corner of the grid.
struct Placement {
  const Pattern* pattern;
  int column;
  int row;  // from the bottom
  int length;
  bool isGround = false;  // in front of all else
};

// What goes into one TMX file.
struct Plane {
  std::vector<Object> objects;
  std::vector<Placement> placements;

  bool isEmpty() const { return objects.empty() && placements.empty(); }
};

// Something that is picked up.
struct Collectible {
  std::string group;
  Size size;
  bool isRare = false;  // the game seldom lets it appear

  Object centredOn(Vec2 point, const std::string& place) const;
  std::vector<Object> stackedOn(Vec2 middle, int rows, const std::string& place) const;
};

// Where the designer means the hero to press jump.
struct JumpCue {
  enum class Aim { Apex, TakeOff };

  float x;
  Aim aim = Aim::Apex;
  bool isDouble = false;
  std::string place{};
};

// The coins that follow the hero's path from `x` on. Without a coin there are none.
struct Trail {
  float x = 0;
  const Collectible* onFoot = nullptr;
  const Collectible* inAir = nullptr;
  int rows = 1;
  float spacing = 0;
  std::string place{};

  const Collectible* coinAt(bool isOnGround) const { return isOnGround ? onFoot : inAir; }
};

// One collectible on the hero's path.
struct Prize {
  float x;
  const Collectible* what;
  std::string place;
};

// The intended way through the main plane.
struct Route {
  std::vector<float> speeds;  // pixels a second; coins are laid for the first
  std::vector<JumpCue> jumps;
  std::vector<Trail> trails;
  std::vector<Prize> prizes;
};

struct Chunk {
  int columns = 0;
  int seamColumns = 0;
  Plane main;
  Plane front;
  Plane back;
  Route route;
  std::map<std::string, Collectible> collectibles;  // by name and by letter

  float bodyStart() const { return static_cast<float>(seamColumns * CELL); }
  float bodyEnd() const { return static_cast<float>((columns - seamColumns) * CELL); }
};

}  // namespace bake
