#pragma once

#include "engine/scene/Node.h"

namespace legacy {

inline constexpr engine::Size SCREEN{1280, 720};
inline constexpr engine::Vec2 SCREEN_CENTRE = SCREEN.centre();

// Adds `child` to `parent` at a position, and answers it.
template <class T>
T* place(engine::Node* parent, T* child, engine::Vec2 position, int zOrder = 0) {
  child->setPosition(position);
  parent->addChild(child, zOrder);
  return child;
}

}  // namespace legacy
