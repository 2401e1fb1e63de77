#pragma once

#include <array>
#include <string_view>

#include "core/VqNode.h"
#include "engine/tilemap/MapInfo.h"

// A power-up waiting to be picked up, or a springboard. What it does is up to the scene.
class MyItem : public vq::VqNode {
 public:
  enum Kind {
    ITEM_CHANGE,  // turns silver and copper into gold
    ITEM_MAGNET,
    ITEM_SPRINT,
    ITEM_UNMATCHED,  // the shield
    ITEM_BIG,
    ITEM_SPRINT1,
    ITEM_MAGNET1,
    ITEM_SPEEDUP,
    ITEM_SPRINGBOARD,
    KIND_COUNT
  };

  // By kind: the object group in a chunk file, and the box.
  static const std::array<std::string_view, KIND_COUNT> TYPE_NAME;
  static const std::array<engine::Size, KIND_COUNT> TYPE_SIZE;

  // The record of an item that stands on no chunk: it is made at (0, 0).
  static const engine::MapObject VALUE_MAP_ZERO;

  static MyItem* create(int kind, const engine::MapObject& record);
  virtual bool init(int kind, const engine::MapObject& record);

  bool attracted = false;  // the scene is pulling it toward the hero
};
