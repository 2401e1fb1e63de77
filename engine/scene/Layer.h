#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A node as large as the screen, filled with its own colour and opacity: at first with nothing.
class Layer : public Node {
 public:
  virtual bool init();

 protected:
  void draw(Renderer& renderer, const Brush& brush) override;
};

}  // namespace engine
