#pragma once

#include <string_view>

#include "engine/scene/Sprite.h"

// A sprite from the sheet that holds everything to pick up on a course.
inline engine::Sprite* createItemSprite(std::string_view frame) {
  engine::frames::addSheet("data/map/items.plist");
  return engine::Sprite::createWithSpriteFrameName(frame);
}
