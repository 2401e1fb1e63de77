/*
 * Slides a line of text leftwards across a strip that fades in and out. setString works out how
 * long the text needs, each update poses strip and text for the time since reinit, and checkEnd
 * takes the notice off its parent once the fade-out is over.
 */
#include "menu/MyNotice.h"

#include <algorithm>

#include "core/VqText.h"
#include "data/LocalTime.h"

namespace {

constexpr int TAG_STRIP = 23696;
constexpr int TAG_TEXT = 23697;

constexpr float START_X = 1280;
constexpr float CHARACTER_WIDTH = 24;
constexpr float SPEED = 200;
constexpr float FADE_SECONDS = 0.5f;

}  // namespace

bool MyNotice::init() {
  if (!VqScene::init()) return false;
  _ui = engine::ui::Layout::load("ui/tuisong.json");
  addChild(_ui.root(), 0, "ui");
  return true;
}

void MyNotice::reinit(int menuType, std::function<void()> callback) {
  VqScene::reinit(menuType, std::move(callback));
  _startTime = getNowMillis();
  pose(0);
  scheduleUpdate();
}

void MyNotice::update(float /*dt*/) {
  pose(elapsed());
}

void MyNotice::setString(std::string text) {
  _ui.setText(TAG_TEXT, text);
  // For a length of 10 this is (10 * 24 + 1280) / 200 = 7.6 seconds.
  _showTime = (vq::getStrLength(text) * CHARACTER_WIDTH + START_X) / SPEED;
}

void MyNotice::checkEnd() {
  if (getParent() && elapsed() > _showTime + FADE_SECONDS) removeFromParent();
}

float MyNotice::elapsed() const {
  return (getNowMillis() - _startTime) / 1000.0f;
}

void MyNotice::pose(float time) {
  const float toNearerEnd = std::min(time, _showTime + FADE_SECONDS - time);
  _ui.get(TAG_STRIP)->setOpacity(toNearerEnd / FADE_SECONDS * 255);
  _ui.get(TAG_TEXT)->setPositionX(START_X - SPEED * time);
}
