#pragma once

#include "game/run/RunRules.h"
#include "game/world/MyMap.h"

namespace run {

// The course: the chunk under the hero, and the next one and a fever chunk, which are built a step
// at a time meanwhile.
class ChunkChain {
 public:
  // A chunk may come in pieces that move together: one drawn over the hero, and one behind it that
  // is also the floor of a hidden passage.
  struct Chunk {
    engine::Handle<MyMap> main;
    engine::Handle<MyMap> front;
    engine::Handle<MyMap> back;
  };

  ChunkChain(engine::Node& scene, const RunRules& rules)
      : _scene(scene), _rules(rules), _source(rules.chunks) {}

  // The piece that the hero runs on. It is an empty one when not even a first chunk could be built.
  MyMap& curMap() const { return *_curMap.main; }
  MyMap* curBackMap() const { return _curMap.back; }
  float mapX() const { return curMap().getPositionX(); }

  // The chunk to come, perhaps still being built or null, and where it will lie.
  const Chunk& next() const { return _nextMap; }
  float nextMapX() const;

  int chunksPassed() const { return _chunksPassed; }
  bool isAtSeam() const { return nextMapX() < 0; }

  // Whether a chunk was due and there was none, or it could not be built.
  bool hasRunOut() const { return _hasRunOut; }

  // Lays the first chunk and starts on the second.
  void start();

  // Lays the next chunk at the seam and starts on the one after it.
  void advance(float playTime);

  // A fever chunk takes the place of the current one. The next chunk waits for its end.
  void createBonusMap();
  void addBonusMap();

  // One build step for the first chunk that needs one.
  void loadMap();

  void scroll(float distance);

  // The way into a hidden passage and out of it. Needs a back piece.
  void swapWithBackPiece() { std::swap(_curMap.main, _curMap.back); }

 private:
  void createNextMap(float playTime);
  void addNextMap();
  Chunk open(const std::string& name) const;
  bool finishBuilding(const Chunk& chunk);
  void replaceCurrent(Chunk chunk);

  engine::Node& _scene;
  const RunRules& _rules;
  ChunkSource _source;
  Chunk _curMap{engine::make<MyMap>(), nullptr, nullptr};
  Chunk _nextMap;
  Chunk _feverMap;
  int _chunksPassed = 0;
  bool _hasRunOut = false;
};

}  // namespace run
