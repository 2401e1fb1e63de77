/*
 * Builds two logo screens from the same pair of pictures, each leading to the loading menu. One
 * waits on a single timer, the other counts time and sets the opacity in each frame.
 */
#include "menu/Logos.h"

#include "core/gamemenu.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutLoader.h"
#include "menu/MyLoading.h"

using namespace engine;

namespace {

constexpr std::string_view LOGO = "bg";
constexpr engine::Vec2 WHITE_STRETCH{80, 45};  // the picture to the whole screen

// Shared by all `MyLogo` scenes, so the layout is loaded once in the life of the program.
bool layoutPending = true;

Node* addLogoOnWhite(Scene& scene) {
  Sprite* white = Sprite::create("publish/white.png");
  white->setPosition(scene.getContentSize().centre());
  white->setScale(WHITE_STRETCH.x, WHITE_STRETCH.y);
  scene.addChild(white, 0);

  Sprite* logo = Sprite::create("tesra_sdk_tesra_logo.png");
  logo->setPosition(scene.getContentSize().centre());
  scene.addChild(logo, 1, LOGO);
  return logo;
}

}  // namespace

bool VQLogoScene::init() {
  if (!Scene::init()) return false;
  addLogoOnWhite(*this);
  return true;
}

void VQLogoScene::onEnterTransitionDidFinish() {
  Scene::onEnterTransitionDidFinish();
  scheduleOnce(showNextView, 2);
}

void VQLogoScene::showNextView(float /*dt*/) {
  Director::get().runWithScene(MyLoading::create(gamemenu::MENU_LOADING));
}

bool MyLogo::init() {
  if (!VqScene::init()) return false;
  addLogoOnWhite(*this)->setOpacity(0);
  scheduleUpdate();
  return true;
}

void MyLogo::reinit(int /*menuType*/, std::function<void()> /*callback*/) {
  scheduleUpdate();
  _elapsed = 0;
}

void MyLogo::update(float dt) {
  constexpr float FADE_IN = 0.3f, FADE_OUT = 0.5f, LAYOUT_AT = 1, END = 3;
  // The time test comes first, so the flag is used up only when the layout is really due. As
  // `_elapsed` gains two a second, that is after about half a second, and `END` after 1.5.
  if (_elapsed + dt > LAYOUT_AT && std::exchange(layoutPending, false)) {
    addChild(ui::loadLayout("ui/loading.json"), -1, "ui");
  }
  _elapsed += 2 * dt;
  if (_elapsed > END) gamemenu::replaceScene(gamemenu::MENU_LOADING);
  // The lower ramp wins: 0.15 gives half opacity on the way in, 2.75 on the way out.
  getChildByName(LOGO)->setOpacity(std::min(_elapsed / FADE_IN, (END - _elapsed) / FADE_OUT) * 255);
}
