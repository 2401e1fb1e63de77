#pragma once

#include "engine/scene/Node.h"

// A run scene that the application pauses when it returns from the background.
class Pausable {
 public:
  // Asks for the pause panel, which opens in the scene's next frame.
  virtual void pauseGame() = 0;

 protected:
  ~Pausable() = default;
};

// The node and all its descendants.
void pauseTree(engine::Node* node);
void resumeTree(engine::Node* node);

// Everything that is drawn before the node, which lies under it; the node's ancestors go on.
void pauseBelow(engine::Node* node);
void resumeBelow(engine::Node* node);
