/*
 * Sets up a node once through `init`, after which `reinit` moves it and, for a new type, resizes
 * it.
 */
#include "core/VqNode.h"

namespace vq {

bool VqNode::init(int newType, const engine::Vec2& position, const engine::Size& size) {
  type = newType;
  setContentSize(size);
  setPosition(position);
  inited = true;
  return true;
}

bool VqNode::reinit(int newType, const engine::Vec2& position, const engine::Size& size) {
  if (!inited) return false;
  // For an unchanged type the size passed in is ignored.
  if (newType != type) {
    type = newType;
    setContentSize(size);
  }
  setPosition(position);
  return true;
}

}  // namespace vq
