#pragma once

#include <array>
#include <span>
#include <vector>

#include "game/run/World.h"
#include "tools/drive/Driver.h"

namespace drive {

inline constexpr float FRAME_SECONDS = 1.0f / Driver::FRAMES_PER_SECOND;

// Something to pick up, in its chunk's coordinates, and how much the autopilot wants it.
struct Prize {
  run::Box box;
  float worth;
};

// What one piece of the chunk has near the hero during one frame.
struct Surroundings {
  run::Records roads, walls, bars, springboards, events;
  std::span<const run::Box> spikes, blocks;  // in the chunk's coordinates
  size_t firstBlock = 0;                     // the number of `blocks.front()` in its piece
  std::span<const Prize> prizes;             // those that pass the hero's place in this frame

  // Of the prizes that pass at a hero's height.
  float worthAt(float y, float height) const;
};

// One frame to come.
struct Moment {
  float mapXBefore = 0;
  float mapX = 0;
  bool isGiant = false;
  bool isImmune = false;
  std::array<Surroundings, 2> pieces;  // the one that the hero is on now, and the other
  std::vector<run::Box> darts;         // on the screen
};

// The next seconds of a run as they will be if the speed stays, frame by frame and up to the end of
// the chunk. It points into the chunk, so it lasts only until the game moves on.
class Outlook {
 public:
  // It also covers `margin` frames more at both ends.
  Outlook(const run::World& world, int frames, int margin = 0);
  Outlook(const Outlook&) = delete;

  int frames() const { return std::ssize(_moments) - 2 * _margin; }
  const Moment& operator[](int frame) const { return _moments[frame + _margin]; }

  const run::RunRules& rules;
  const float speed;
  const bool hasBackPiece;

 private:
  struct Contents {
    std::vector<run::Box> spikes, blocks;
    std::vector<Prize> prizes;
  };

  void survey(const MyMap& map, size_t piece);
  void foreseeDarts(const run::World& world);

  int _margin;
  std::array<Contents, 2> _contents;
  std::vector<Moment> _moments;
};

}  // namespace drive
