#pragma once

#include <array>
#include <string_view>

#include "core/VqNode.h"
#include "engine/tilemap/MapInfo.h"

// A spike. It has no picture until the scene sees it near the screen.
class Trap : public vq::VqNode {
 public:
  enum Kind { TRAP_SPIKE, KIND_COUNT };

  static constexpr std::array<std::string_view, KIND_COUNT> TYPE_NAME{"traps1"};
  static constexpr std::array<engine::Size, KIND_COUNT> TYPE_SIZE{{{10, 50}}};

  static Trap* create(int kind, const engine::MapObject& record);
  bool init(int kind, const engine::MapObject& record);

  // Only the first call counts.
  void startArmature();

  bool armatureStarted = false;
};
