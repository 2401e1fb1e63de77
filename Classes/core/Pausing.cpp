#include "core/Pausing.h"

void pauseTree(engine::Node* node) {
  node->pause();
  for (engine::Node* child : node->getChildren()) pauseTree(child);
}

void resumeTree(engine::Node* node) {
  node->resume();
  for (engine::Node* child : node->getChildren()) resumeTree(child);
}
