#pragma once

#include "engine/tilemap/MapInfo.h"

// The middle of a box that stands on the bottom left corner of an object record.
inline engine::Vec2 centreOnRecord(const engine::MapObject& record, engine::Size box) {
  return engine::Vec2{static_cast<float>(record.x), static_cast<float>(record.y)} + box.centre();
}
