/*
 * Plays a sound and a short run of frames at a position, then takes itself out of its parent.
 */
#include "legacy/sprites/Boom.h"

#include <fmt/core.h>

#include "legacy/app/AppManager.h"

namespace legacy {

using namespace engine;

namespace {

struct Look {
  std::string_view sound;
  std::string_view framePrefix;
  int frameCount;
};

constexpr Look SPARKLE{"gold", "goldeff", 5};
constexpr Look BLAST{"boom", "boom", 4};
constexpr float FRAME_SECONDS = 0.05f;
constexpr float SCALE = 0.8f;

}  // namespace

Boom* Boom::create(Vec2 position, bool isGold) {
  const Look& look = isGold ? SPARKLE : BLAST;
  // Sounds at creation, before the caller can give the burst a parent.
  AppManager::getInstance()->soundManager.playSound(look.sound);
  std::vector<const SpriteFrame*> pictures;
  for (int i = 0; i < look.frameCount; ++i) {
    // Gold needs the frames goldeff0.png to goldeff4.png, a blast boom0.png to boom3.png.
    pictures.push_back(frames::named(fmt::format("{}{}.png", look.framePrefix, i)));
  }
  Boom* burst = make<Boom>(pictures.front());
  burst->setScale(SCALE);
  burst->setPosition(position);
  // The call follows the last picture, after 5 * 0.05 = 0.25 seconds for gold and 0.2 for a blast.
  burst->runAction(act::sequence(
      {burst->showFrames(pictures, FRAME_SECONDS), act::call([burst] { burst->actionEnd(); })}));
  return burst;
}

void Boom::actionEnd() {
  removeAllChildren();
  removeFromParent();
}

}  // namespace legacy
