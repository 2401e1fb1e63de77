/*
 * Plays the heart's flight and burst, then replaces the scene with the one that loads the chosen
 * mode. `begin` must come before `run`, which moves the heart loaded there and reads the mode kept
 * there when the time is up.
 */
#include "menu/main/StartAnimation.h"

#include <cmath>

#include "core/gamemenu.h"
#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "data/task.h"

using namespace gamemenu;

namespace mainmenu {
namespace {

constexpr std::string_view HEART_NAME = "flyHeart";
constexpr std::string_view FLIGHT = "yidong";
constexpr std::string_view BURST = "baokai";
constexpr int HEART_Z = 1000;

constexpr engine::Vec2 FROM{61, 687};
constexpr engine::Vec2 TO{955, 92};
constexpr float FLIGHT_SECONDS = 1;
constexpr float TOTAL_SECONDS = 2;

}  // namespace

void StartAnimation::begin(e_gameMode mode) {
  _mode = mode;
  // Clears a heart left by an earlier start, so that two never share the name.
  removeHeart();
  _heart = engine::Armature::load("ui/Animation_Stamina.ExportJson", FLIGHT);
  _hub.screen.addChild(_heart, HEART_Z, HEART_NAME);
}

bool StartAnimation::run(float time) {
  const float flown = progress(time, 0, FLIGHT_SECONDS);
  // Across it moves evenly, but the cubed share delays the fall, which bends the path. Halfway, x
  // is 508 while y has done an eighth of its way, from 687 to about 613.
  _heart->setPosition(std::lerp(FROM.x, TO.x, flown),
                      std::lerp(FROM.y, TO.y, flown * flown * flown));
  // The movement is checked so that the burst starts once and is not restarted on each later
  // frame.
  if (flown == 1 && _heart->currentMovement() == FLIGHT) _heart->play(BURST);
  if (time < TOTAL_SECONDS) return false;
  leave();
  return true;
}

void StartAnimation::removeHeart() {
  _hub.screen.removeChildrenByName(HEART_NAME);
}

void StartAnimation::leave() const {
  if (_mode == MODE_BONUS) {
    replaceScene(MENU_LOAD_TREASURE);
    DataCompute::setLastBonusTime();
  } else if (_mode == MODE_COMPETITION) {
    replaceScene(MENU_LOAD_COMPETITION);
    task::setGrowTaskProgress(GROW_COMPETITION_RUNS, 1);
  } else if (!SaveData::_isTeaching) {
    replaceScene(MENU_LOAD_TUTORIAL);
  } else {
    replaceScene(_mode == MODE_EXTREME ? MENU_LOAD_EXTREME : MENU_LOAD_CLASSIC);
  }
}

}  // namespace mainmenu
