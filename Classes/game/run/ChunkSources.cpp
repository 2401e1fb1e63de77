/*
 * Names the chunk files of a run, one per call, by the count of chunks laid and, in one mode, by
 * the time played. Sources that draw without repeats keep a list of what is left and refill it
 * when it runs dry. Random openings and groups are drawn at count 0, so counts start there and
 * rise by one.
 */
#include "game/run/ChunkSources.h"

#include <fmt/core.h>

#include <array>
#include <numeric>

#include "data/Random.h"

namespace run {
namespace {

struct ChunkGroup {
  int code;
  int chunkCount;
  int dealtFrom;  // chunks passed
};

constexpr int OPENING_COUNT = 3;
// A group need not be played out: 101 covers counts 3 to 6, so 4 of its 7 chunks are dealt. The
// first dealtFrom has to match the length of the opening.
constexpr std::array<ChunkGroup, 4> MAP_GROUP_TABLE{
    {{101, 7, 3}, {102, 6, 7}, {103, 7, 12}, {999, 9, 17}}};

struct WindPool {
  int code;
  int chunkCount;
};

constexpr WindPool firstChunkMaps{11, 3};
constexpr WindPool secondChunkMaps{12, 3};
constexpr WindPool EARLY_POOL{21, 14};
constexpr WindPool LATE_POOL{41, 10};
constexpr float LATE_MAPS_FROM = 90;  // seconds
constexpr float EARLY_MAPS_UNTIL = 135;
constexpr float LATE_MAPS_UNTIL = 999;

constexpr int TREASURE_GROUP_COUNT = 3;
constexpr int TREASURE_CHUNK_COUNT = 2;
constexpr int FEVER_CHUNK_COUNT = 9;

int drawFromOneTo(int count) {
  // Relies on randomInt() including its upper bound: a count of 3 draws 0 to 2 and gives 1 to 3.
  return 1 + randomInt(count - 1);
}

std::string chunkName(std::string_view family, int code, int number) {
  return fmt::format("data/map/{}{:03}_{:02}", family, code, number);
}

std::string drawWindChunk(WindPool pool) {
  return chunkName("Windmap", pool.code, drawFromOneTo(pool.chunkCount));
}

std::vector<std::string> windChunks(WindPool pool) {
  std::vector<std::string> names;
  for (int number = 1; number <= pool.chunkCount; ++number) {
    names.push_back(chunkName("Windmap", pool.code, number));
  }
  return names;
}

template <class T>
T takeAt(std::vector<T>& list, int index) {
  T taken = std::move(list[index]);
  // Keeps the order of the rest, by which ClassicChunks sees whether chunk 1 is still in front.
  list.erase(list.begin() + index);
  return taken;
}

}  // namespace

ChunkName ClassicChunks::operator()(int chunksPassed, float /*playTime*/) {
  if (chunksPassed == 0) _opening = drawFromOneTo(OPENING_COUNT);
  if (chunksPassed < MAP_GROUP_TABLE.front().dealtFrom) {
    return chunkName("map", _opening, chunksPassed + 1);
  }

  // _chunkGroup counts the groups begun, so the current one is at _chunkGroup - 1. Count 3 begins
  // the first group, which keeps that index from being negative below.
  if (_chunkGroup < MAP_GROUP_TABLE.size() &&
      chunksPassed >= MAP_GROUP_TABLE[_chunkGroup].dealtFrom) {
    ++_chunkGroup;
    reloadMapIndex();
  }
  // Read before the refill: a new group starts with chunk 1, while a repeat of the last group
  // starts at random.
  const bool opensWithFirst = !_chunkIndexList.empty() && _chunkIndexList.front() == 1;
  if (_chunkIndexList.empty()) reloadMapIndex();
  const int index = opensWithFirst ? 0 : randomInt(_chunkIndexList.size() - 1);
  return chunkName("map", MAP_GROUP_TABLE[_chunkGroup - 1].code, takeAt(_chunkIndexList, index));
}

void ClassicChunks::reloadMapIndex() {
  _chunkIndexList.resize(MAP_GROUP_TABLE[_chunkGroup - 1].chunkCount);
  std::iota(_chunkIndexList.begin(), _chunkIndexList.end(), 1);
}

ChunkName ExtremeChunks::operator()(int chunksPassed, float playTime) {
  if (chunksPassed == 0) reloadMapNames();
  if (chunksPassed == 1) return drawWindChunk(secondChunkMaps);
  if (chunksPassed == 0 || playTime >= LATE_MAPS_UNTIL) return drawWindChunk(firstChunkMaps);
  // The limits overlap, so at least one pool is open: early alone before 90 s, both up to 135 s,
  // then late alone.
  return takeFrom(playTime < EARLY_MAPS_UNTIL, playTime >= LATE_MAPS_FROM);
}

void ExtremeChunks::reloadMapNames() {
  earlyMaps = windChunks(EARLY_POOL);
  lateMaps = windChunks(LATE_POOL);
}

std::string ExtremeChunks::takeFrom(bool early, bool late) {
  if ((!early || earlyMaps.empty()) && (!late || lateMaps.empty())) reloadMapNames();
  const int earlyCount = early ? earlyMaps.size() : 0;
  const int lateCount = late ? lateMaps.size() : 0;
  // One draw over both lists: with 14 early and 10 late names, index 16 takes lateMaps[2].
  const int index = randomInt(earlyCount + lateCount - 1);
  return index < earlyCount ? takeAt(earlyMaps, index) : takeAt(lateMaps, index - earlyCount);
}

ChunkName TreasureChunks::operator()(int chunksPassed, float /*playTime*/) {
  if (chunksPassed == 0) _group = drawFromOneTo(TREASURE_GROUP_COUNT);
  if (chunksPassed >= TREASURE_CHUNK_COUNT) return std::nullopt;
  return chunkName("jiangli", _group, chunksPassed + 1);
}

ChunkName FixedChunks::operator()(int chunksPassed, float /*playTime*/) const {
  if (chunksPassed >= std::ssize(_names)) return std::nullopt;
  return _names[chunksPassed];
}

std::string drawFeverChunk() {
  return fmt::format("data/map/fevertime{:02}", drawFromOneTo(FEVER_CHUNK_COUNT));
}

}  // namespace run
