/*
 * Shows two stacked pictures in turn, then gives way to the notice. init prepares the fades, and
 * the timer for leaving starts once the scene has fully entered.
 */
#include "TipScene.h"

#include "InfoScene.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float TIP_SECONDS = 2;
constexpr float FADE_SECONDS = 0.1f;

}  // namespace

bool TipScene::init() {
  if (!Scene::init()) return false;
  const auto addTip = [this](std::string_view file, Action* fade) {
    Sprite* tip = Sprite::create(file);
    tip->setPosition(getContentSize().centre());
    tip->runAction(act::sequence({act::delay(TIP_SECONDS), fade}));
    addChild(tip);
    return tip;
  };
  addTip("tipinfo1.jpg", act::fadeOut(FADE_SECONDS));
  // Added later, it lies over the first picture and must start invisible. Both fades begin after 2
  // seconds, so the two pictures cross over.
  addTip("tipinfo.jpg", act::fadeIn(FADE_SECONDS))->setOpacity(0);
  return true;
}

void TipScene::onEnterTransitionDidFinish() {
  Scene::onEnterTransitionDidFinish();
  scheduleOnce(showNextView, 2 * TIP_SECONDS);
}

void TipScene::showNextView(float /*dt*/) {
  Director::get().replaceScene(InfoScene::create());
}
