#pragma once

#include "engine/scene/Node.h"

namespace vq {

// The base of every world object: a node of some kind, which a pool may hand out again.
class VqNode : public engine::Node {
 public:
  virtual bool init(int type, const engine::Vec2& position, const engine::Size& size);

  // For reuse; fails before `init`. The size changes only together with the kind.
  virtual bool reinit(int type, const engine::Vec2& position, const engine::Size& size);

  // Builds the object's picture.
  virtual void addImg() {}

  int type = 0;
  bool inited = false;
};

}  // namespace vq
