#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a tree that the director can put on stage. It can also be added to another scene, as
// an overlay.
class Scene : public Node {
 public:
  static Scene* create() { return engine::create<Scene>(); }

  // Gives the scene the size of the screen. An override calls it first.
  virtual bool init();

  // While the scene is the one on stage, such a key goes straight to the key listeners: it presses
  // no button and edits no text.
  virtual bool reservesKey(std::string_view /*key*/) const { return false; }
};

}  // namespace engine
