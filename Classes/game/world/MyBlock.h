#pragma once

#include <array>
#include <string_view>

#include "core/VqNode.h"
#include "engine/tilemap/MapInfo.h"

// A breakable block. It has no picture until the scene sees it near the screen.
class MyBlock : public vq::VqNode {
 public:
  enum Kind { BLOCK_PLAIN, BLOCK_SPECIAL, KIND_COUNT };

  static constexpr std::array<std::string_view, KIND_COUNT> TYPE_NAME{"block1", "sblock1"};
  static constexpr std::array<engine::Size, KIND_COUNT> TYPE_SIZE{{{81, 86}, {81, 86}}};

  static MyBlock* create(int kind, const engine::MapObject& record);
  bool init(int kind, const engine::MapObject& record);

  // Only the first call counts.
  void startArmature();

  bool armatureStarted = false;
};
