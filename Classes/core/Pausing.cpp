/*
 * Climbs from a node to the root and, at each level, handles the siblings that come before it,
 * each with its whole subtree.
 */
#include "core/Pausing.h"

namespace {

// A parent keeps its children in drawing order.
void forEachBelow(engine::Node* node, void (*each)(engine::Node*)) {
  for (; node->getParent(); node = node->getParent()) {
    for (engine::Node* sibling : node->getParent()->getChildren()) {
      // Siblings from here on are drawn later, so they lie above and are left alone.
      if (sibling == node) break;
      each(sibling);
    }
  }
}

}  // namespace

void pauseTree(engine::Node* node) {
  node->pause();
  for (engine::Node* child : node->getChildren()) pauseTree(child);
}

void resumeTree(engine::Node* node) {
  node->resume();
  for (engine::Node* child : node->getChildren()) resumeTree(child);
}

void pauseBelow(engine::Node* node) {
  forEachBelow(node, pauseTree);
}

// No record is kept of what was paused, so a node below that was already paused by itself resumes
// too.
void resumeBelow(engine::Node* node) {
  forEachBelow(node, resumeTree);
}
