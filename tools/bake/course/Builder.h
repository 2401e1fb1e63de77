#pragma once

#include "tools/bake/Budget.h"
#include "tools/bake/course/Chunk.h"
#include "tools/bake/course/Script.h"

namespace bake {

// Carries out the statements of a script from left to right (docs/courses.md describes them).
// Ground and gaps follow one another; all else is placed from the start of the latest of them.
class Builder {
 public:
  // The chunk refers to the patterns of `tiles`.
  static Chunk build(const Script& script, const TileSet& tiles);

 private:
  using Verb = void (Builder::*)(Statement&);

  // The stretch that statements are placed on.
  struct Anchor {
    Vec2 origin;  // its left end, at the height of its floor
    Plane* plane;
  };

  Builder(const Script& script, const TileSet& tiles);

  void runAll(const std::vector<Statement>& statements);
  void run(Statement& statement);
  void runPiece(Statement& statement);
  void runSeam();
  void lengthen(int columns, const Statement& statement);

  Vec2 pointFrom(Statement& statement) const;  // the next two arguments
  Vec2 footFrom(Statement& statement) const;   // the next argument and the option `y`
  void add(const std::string& group, Rect box, const Statement& statement);
  void add(Object object);

  // Builder.cpp
  void declareObject(Statement& statement);
  void declareSpeeds(Statement& statement);
  void put(Statement& statement);
  void jump(Statement& statement);
  void cueJumpOver(float left, float right, Statement& statement);

  // BuilderTerrain.cpp
  void ground(Statement& statement);
  void gap(Statement& statement);
  void ledge(Statement& statement);
  void bar(Statement& statement);
  void decor(Statement& statement);
  void passage(Statement& statement);
  void coverGapUpTo(float x, float height, const std::string& place);
  Placement placement(const std::string& name, Vec2 pivot, int length, const Statement&) const;

  // BuilderObstacles.cpp
  void spikes(Statement& statement);
  void blocks(Statement& statement);
  void dart(Statement& statement);
  void springboard(Statement& statement);

  // BuilderCoins.cpp
  void item(Statement& statement);
  void line(Statement& statement);
  void draw(Statement& statement);
  void trail(Statement& statement);
  void prize(Statement& statement);
  const Collectible& collectible(const std::string& name, const Statement& statement) const;

  static const std::map<std::string, Verb> VERBS;

  const Script& _script;
  const TileSet& _tiles;
  Chunk _chunk;
  Anchor _anchor;
  Vec2 _groundEnd;  // the top right corner of the latest ground
  int _depth = 0;
  Budget _budget;
};

constexpr float pixels(float cells) {
  return cells * CELL;
}

}  // namespace bake
