/*
 * Shows the pause panel and counts down before the run goes on. The sign of the timer is the whole
 * state: negative while waiting, zero or more while counting. Each showing begins with reinit,
 * which resets the timer and schedules the updates; init does not do that.
 */
#include "game/MyPause.h"

#include "core/Pausing.h"
#include "core/SoundSwitch.h"
#include "core/bindButton.h"
#include "core/sound.h"
#include "data/Screen.h"
#include "game/ModeMenu.h"

using namespace engine;

namespace {

constexpr int TAG_CONTINUE = 11421;
constexpr int TAG_MENU = 11428;
constexpr int TAG_BONUS_RUN_NOTE = 16844;

constexpr float IDLE = -1;
constexpr float COUNTDOWN_SECONDS = 2.1f;
constexpr float AT_ONCE = 999;

}  // namespace

MyPause* MyPause::create(e_gameMode gameMode) {
  return engine::create<MyPause>(gameMode);
}

bool MyPause::init(e_gameMode gameMode) {
  mode = gameMode;
  countdownArmature = Armature::load("effect/Animation_321.ExportJson");
  addChild(countdownArmature);

  _ui = ui::Layout::load("ui/stop.json");
  addChild(_ui.root(), 0, "ui");
  bindButton(_ui.get(TAG_CONTINUE), [this] { restart(true); });
  bindButton(_ui.get(TAG_MENU), [this] { gamemenu::replaceScene(menuOfMode(mode)); });
  bindSoundSwitch(_ui);
  _ui.setVisible(TAG_BONUS_RUN_NOTE, mode == MODE_BONUS);
  showSoundSwitch(_ui);
  return true;
}

void MyPause::reinit() {
  timer = IDLE;
  _ui.root()->setVisible(true);
  showSoundSwitch(_ui);
  scheduleUpdate();
}

void MyPause::restart(bool withCountdown) {
  // Puts the timer beyond the countdown, so the next line returns and the following update resumes
  // the run. This also cuts short a countdown already under way.
  if (!withCountdown) timer = AT_ONCE;
  // A second press during the countdown changes nothing and does not start it again.
  if (timer >= 0) return;
  timer = 0;
  _ui.root()->setVisible(false);
  countdownArmature->play("Animation1");
  countdownArmature->setPosition(SCREEN_RECT.size.centre());
  countdownArmature->setScale(2);
  countdownArmature->setVisible(true);
  sound::playSE(sound::SE_ZANTING_READYGO);
}

void MyPause::update(float dt) {
  if (timer < 0) return;
  timer += dt;
  if (timer > COUNTDOWN_SECONDS) resumeTree(getParent());
}
