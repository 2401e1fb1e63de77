/*
 * Keeps the course going by holding the chunk under the hero while the next one, and a fever chunk
 * when asked for, are built ahead. start() must come first; after it each advance() lays the
 * waiting chunk and asks the source for another. A missing or broken chunk sets a flag that is
 * never cleared, and from then on nothing more is laid.
 */
#include "game/run/ChunkChain.h"

#include <algorithm>
#include <array>

#include "data/GameLog.h"
#include "game/run/ZOrder.h"

namespace run {
namespace {

// Those that are missing are null.
std::array<MyMap*, 3> piecesOf(const ChunkChain::Chunk& chunk) {
  return {chunk.main, chunk.front, chunk.back};
}

bool hasClouds(const MyMap& map) {
  return std::ranges::any_of(map.roadList, [](const engine::MapObject& road) {
    return road.getInt(MyMap::KEY_FLOAT_CLOUD) == 1;
  });
}

}  // namespace

// With mapX at -2000, a width of 3280 and an overlap of 1280 the next chunk lies at 0, so any
// further scrolling reaches the seam.
float ChunkChain::nextMapX() const {
  return mapX() + curMap().getContentSize().width - _rules.seamOverlap;
}

void ChunkChain::start() {
  createNextMap(0);
  advance(0);
}

void ChunkChain::advance(float playTime) {
  addNextMap();
  if (!_hasRunOut) createNextMap(playTime);
}

void ChunkChain::createNextMap(float playTime) {
  const ChunkName name = _source(_chunksPassed, playTime);
  _nextMap = name ? open(*name) : Chunk{};
}

// Chunks overlap by a screen, so the swap is never seen.
void ChunkChain::addNextMap() {
  if (!finishBuilding(_nextMap)) return;
  // Must come before the swap, since nextMapX() measures from the chunk that is leaving. The first
  // chunk follows no other and keeps its own x.
  if (_chunksPassed > 0) _nextMap.main->setPositionX(nextMapX());
  if (hasClouds(curMap())) _nextMap.main->addFloatCloud();
  replaceCurrent(std::exchange(_nextMap, {}));
  ++_chunksPassed;
}

void ChunkChain::createBonusMap() {
  _feverMap = open(drawFeverChunk());
}

void ChunkChain::addBonusMap() {
  // _nextMap and _chunksPassed stay as they are, so the course resumes where it left off.
  if (finishBuilding(_feverMap)) replaceCurrent(std::exchange(_feverMap, {}));
}

void ChunkChain::loadMap() {
  for (const Chunk* chunk : {&_nextMap, &_feverMap}) {
    for (MyMap* piece : piecesOf(*chunk)) {
      if (piece && !piece->isBuilt()) return piece->loading();
    }
  }
}

void ChunkChain::scroll(float distance) {
  // Read once, before the main piece moves. Read inside the loop, a step of 10 from 0 would put
  // the front piece at -20.
  const float x = mapX() - distance;
  for (MyMap* piece : piecesOf(_curMap)) {
    if (!piece) continue;
    piece->setPositionX(x);
    piece->run();
  }
}

ChunkChain::Chunk ChunkChain::open(const std::string& name) const {
  if (MyMap* whole = MyMap::createMapCache(name + ".tmx")) return {whole, nullptr, nullptr};
  if (MyMap* main = MyMap::createMapCache(name + "_1.tmx")) {
    return {main, MyMap::createMapCache(name + "_2.tmx"), MyMap::createMapCache(name + "_3.tmx")};
  }
  gameLog.error("{}->createNextMap()建不出地图 ff: {}", _rules.name, name);
  return {};
}

bool ChunkChain::finishBuilding(const Chunk& chunk) {
  for (MyMap* piece : piecesOf(chunk)) {
    if (!piece) continue;
    piece->finishLoading();
    if (piece->isBroken()) _hasRunOut = true;
  }
  if (!chunk.main) _hasRunOut = true;
  return !_hasRunOut;
}

void ChunkChain::replaceCurrent(Chunk chunk) {
  for (MyMap* piece : piecesOf(_curMap)) {
    if (piece) piece->removeFromParent();
  }
  // The handle keeps the old main piece alive until each arriveAlongWith() call has used it.
  const engine::Handle<MyMap> leaving = std::exchange(_curMap, std::move(chunk)).main;

  const auto lay = [this, &leaving](MyMap* piece, int zOrder, std::string_view name) {
    if (!piece) return;
    piece->setPositionX(mapX());
    _scene.addChild(piece, zOrder, name);
    piece->arriveAlongWith(*leaving);
  };
  lay(_curMap.main, z::CHUNK, "map");
  lay(_curMap.front, z::FRONT_PIECE, "map_fount");
  lay(_curMap.back, z::BACK_PIECE, "map_back");
}

}  // namespace run
