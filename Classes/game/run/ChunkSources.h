#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace run {

// A chunk's path without ".tmx" or the suffix of a piece; none when the course is over.
using ChunkName = std::optional<std::string>;

// Deals the chunks of one run, each one chunk ahead of the hero. It is told how many chunks have
// been laid so far, and the seconds played.
using ChunkSource = std::function<ChunkName(int chunksPassed, float playTime)>;

// One of three openings of three chunks, then groups of rising difficulty. A group begins with its
// first chunk and repeats none; the last group is dealt again and again.
class ClassicChunks {
 public:
  ChunkName operator()(int chunksPassed, float playTime);

 private:
  void reloadMapIndex();

  int _opening = 0;
  size_t _chunkGroup = 0;
  std::vector<int> _chunkIndexList;  // the group's chunks that are still to come
};

// Two openers, then early chunks, a mixed stretch and late chunks, by the clock.
class ExtremeChunks {
 public:
  ChunkName operator()(int chunksPassed, float playTime);

 private:
  void reloadMapNames();
  std::string takeFrom(bool early, bool late);

  std::vector<std::string> earlyMaps;
  std::vector<std::string> lateMaps;
};

// The two chunks of one of three groups.
class TreasureChunks {
 public:
  ChunkName operator()(int chunksPassed, float playTime);

 private:
  int _group = 0;
};

// The given chunks in their order.
class FixedChunks {
 public:
  explicit FixedChunks(std::vector<std::string> names) : _names(std::move(names)) {}
  ChunkName operator()(int chunksPassed, float playTime) const;

 private:
  std::vector<std::string> _names;
};

std::string drawFeverChunk();

}  // namespace run
