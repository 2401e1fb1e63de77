/*
 * Spends the stock in `SaveData` on effects in `World::powerUps`, and refuses while that effect
 * runs, the world is not calm or the stock is empty. The constructor binds the buttons to acts in
 * the input queue. `offerHelp` waits for a quiet moment and opens a page over the paused scene;
 * closing it adds one to the stock and queues the act that the item's button is bound to.
 */
#include "game/run/SuperItems.h"

#include "core/Pausing.h"
#include "data/SaveData.h"
#include "data/task.h"

namespace run {
namespace {

constexpr float FLIGHT_SPEED = 1500;
constexpr float FLIGHT_METRES = 300;
constexpr float ESCALATOR_SECONDS = 15;
constexpr float HELP_AFTER_FEVER = 10;  // seconds
constexpr engine::Vec2 GLOW_POSITION{63.5f, 64};
constexpr int Z_GLOW = 100;
constexpr std::string_view HELP_NAME = "sphelp";

}  // namespace

SuperItems::SuperItems(World& world, InputQueue& input)
    : _world(world), _stage(world.stage), _input(input) {
  setUpButton(hud::SUPER_FLIGHT_BUTTON, ACT_SUPER_FLIGHT);
  setUpButton(hud::SUPER_ESCALATOR_BUTTON, ACT_SUPER_ESCALATOR);
  updateButtons();
}

// The checks come before the stock is touched, so a refused press costs nothing.
void SuperItems::useFlight() {
  PowerUps& powerUps = _world.powerUps;
  if (powerUps.isSprinting() || !_world.isCalm() || SaveData::_countChaoJiFeiXing <= 0) return;
  powerUps.setAcceleratedTime(ACC_FAST, FLIGHT_SPEED, FLIGHT_METRES, true);
  SaveData::setCountChaoJiFeiXingOffset(-1);
  task::setAchievementProgress(ACH_SUPER_FLIGHTS_USED, 1);
}

void SuperItems::useEscalator() {
  Countdown& escalator = _world.powerUps.escalatorTime;
  if (escalator.isRunning() || !_world.isCalm() || SaveData::_countChaoJiFuTi <= 0) return;
  escalator.set(ESCALATOR_SECONDS);
  SaveData::setCountChaoJiFuTiOffset(-1);
  task::setAchievementProgress(ACH_SUPER_ESCALATORS_USED, 1);
}

void SuperItems::updateButtons() {
  _stage.hud.show({hud::SUPER_FLIGHT_BUTTON, hud::SUPER_ESCALATOR_BUTTON, hud::SUPER_FLIGHT_STOCK,
                   hud::SUPER_ESCALATOR_STOCK},
                  !_stage.isFever);
  _stage.hud.setText(hud::SUPER_FLIGHT_STOCK, SaveData::_countChaoJiFeiXing);
  _stage.hud.setText(hud::SUPER_ESCALATOR_STOCK, SaveData::_countChaoJiFuTi);
}

// If the last fever ended at 40 s, a page can open once `playTime` is past 50 s. A hero in the air
// merely puts it off to a later call.
void SuperItems::offerHelp(float lastFeverEndTime) {
  const int fevers = _world.tally.feverCount;
  if (fevers == 0 || _stage.playTime <= lastFeverEndTime + HELP_AFTER_FEVER) return;
  if (!_stage.hero.onGround || !_world.isCalm()) return;

  // Opening the flight page sets `_escalatorHelpWaits`, which holds the escalator page back until
  // `feverCount` is 2. If this object has not opened the flight page, one fever is enough.
  if (SaveData::_isHelp_12 && !_world.powerUps.isSprinting()) {
    _escalatorHelpWaits = true;
    openHelp(gamemenu::MENU_HELP_12, [this] { onFlightHelpClosed(); });
  } else if (SaveData::_isHelp_13 && (fevers > 1 || !_escalatorHelpWaits) &&
             !_world.powerUps.escalatorTime.isRunning()) {
    openHelp(gamemenu::MENU_HELP_13, [this] { onEscalatorHelpClosed(); });
  }
}

void SuperItems::setUpButton(int tag, buttonAct act) {
  engine::ui::Widget& button = _stage.hud[tag];
  _input.bindPress(button, act);
  auto* glow = engine::Armature::load("effect/Animation_effect_AI.ExportJson", "ActiveItems");
  glow->setPosition(GLOW_POSITION);
  button.addChild(glow, Z_GLOW);
}

void SuperItems::openHelp(gamemenu::MenuType page, std::function<void()> onClosed) {
  engine::Node* help = gamemenu::getScene(page, std::move(onClosed));
  if (!help) return;
  // The page joins the scene after the pause, so it is not in the tree that `pauseTree` is given.
  pauseTree(&_stage.scene);
  _stage.scene.addChild(help, z::HELP_PAGE, HELP_NAME);
}

void SuperItems::onFlightHelpClosed() {
  closeHelp();
  // The free one is in stock before the act is queued, because `useFlight` refuses a stock of 0.
  SaveData::setCountChaoJiFeiXingOffset(1);
  _input.push(ACT_SUPER_FLIGHT);
}

void SuperItems::onEscalatorHelpClosed() {
  closeHelp();
  SaveData::setCountChaoJiFuTiOffset(1);
  _input.push(ACT_SUPER_ESCALATOR);
}

void SuperItems::closeHelp() {
  _stage.scene.removeChildrenByName(HELP_NAME);
  resumeTree(&_stage.scene);
}

}  // namespace run
