/*
 * Pauses or resumes a character together with its armatures, and marks it for removal without
 * detaching it.
 */
#include "legacy/sprites/ActionSprite.h"

#include "engine/scene/DrawNode.h"
#include "legacy/LegacyLog.h"

namespace legacy {

void ActionSprite::onEnter() {
  AniSprite::onEnter();
  addChild(engine::DrawNode::create());
  legacyLog.debug("ActionSprite::onEnter");
}

void ActionSprite::pauseGame(bool paused) {
  const auto apply = [paused](Node* node) { paused ? node->pause() : node->resume(); };
  apply(this);
  std::ranges::for_each(armatures(), apply);
}

void ActionSprite::Remove() {
  setVisible(false);
  // The sprite stays in its parent until the owner acts on this flag.
  _canRemove = true;
}

}  // namespace legacy
