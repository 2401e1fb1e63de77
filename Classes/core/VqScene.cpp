/*
 * Every base `reinit` goes through the virtual `playBGM`, so a screen can change its music alone.
 */
#include "core/VqScene.h"

#include "core/sound.h"

namespace vq {

void VqScene::reinit(int /*menuType*/, std::function<void()> /*callback*/) {
  playBGM();
}

void VqScene::playBGM() {
  sound::playBGM(sound::BGM_MENU);
}

}  // namespace vq
