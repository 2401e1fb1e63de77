#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/ArmatureData.h"

namespace engine {

// The content of a particle file, shared by all emitters made from it.
struct ParticleData {
  struct Range {
    float least = 0;
    float most = 0;
  };

  std::vector<std::string> sheets;
  std::vector<FrameRef> frames;
  float rate = 0;
  int burst = 0;
  std::optional<float> duration;
  float warmup = 0;
  Range life;
  Vec2 position;
  Size area;
  Range direction;
  Range speed;
  Vec2 gravity;
  float drag = 0;
  float swayReach = 0;
  float swayRate = 0;
  Range scale;
  std::optional<Range> endScale;
  Range rotation;
  Range spin;
  bool alignsToPath = false;
  std::vector<Color> colors;
  std::optional<Color> endColor;
  float fadeIn = 0;
  float fadeOut = 0;
  bool isAdditive = false;

  // Loads nothing else. Throws a `FormatError`.
  static ParticleData parse(const Json& json);
};

}  // namespace engine
