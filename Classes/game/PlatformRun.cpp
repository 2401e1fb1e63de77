/*
 * Holds what the two running modes share around their own frame. A subclass calls openFrame, does
 * its input and movement, and then calls closeFrame, leaving early if openFrame answers false. The
 * constructor binds the jump and rope buttons and hides the HUD parts that are not wanted at
 * first; init adds the figures and lets the subclass start its run.
 */
#include "game/PlatformRun.h"

#include <fmt/core.h>

#include "data/task.h"

namespace run {
namespace {

struct ButtonFaces {
  int button;
  int released;
  int pressed;
};

constexpr ButtonFaces BUTTON_FACES[] = {{hud::CLASSIC_LAYOUT.ropeButton, 14695, 14697},
                                        {hud::CLASSIC_LAYOUT.jumpButton, 14702, 14703}};
constexpr int BONUS_PANEL = 14855;
constexpr int SCORE_BONUS_TEXT = 14856;
constexpr int GOLD_BONUS_TEXT = 14858;
constexpr std::initializer_list<int> UNUSED_TAGS{14748, 14825};
constexpr std::string_view UNUSED_NAMES[] = {"zuigaofen", "game_zuigao"};

constexpr float BONUS_PANEL_SECONDS = 3.5f;
constexpr float BONUS_PANEL_FADE = 0.5f;

// Adding a half before the cut rounds values from zero up: 0.156 becomes 16.1 and so 16, where a
// plain cast would give 15.
int roundedPercent(float fraction) {
  return static_cast<int>(fraction * 100 + 0.5f);
}

}  // namespace

PlatformRun::PlatformRun(RunRules rules, Runner runner, int recordMetres)
    : RunScene(std::move(rules), runner), _recordMarker(_stage, recordMetres) {
  Hud& hud = _stage.hud;
  _input.bindPress(hud[hud.layout().jumpButton], ACT_JUMP);
  _input.bindHold(hud[hud.layout().ropeButton], ACT_ROPE_PRESS, ACT_ROPE_RELEASE);
  hud.hide({hud::FLY_BUTTON, hud::SUPER_FLIGHT_BUTTON, hud::SUPER_ESCALATOR_BUTTON,
            hud::SUPER_FLIGHT_STOCK, hud::SUPER_ESCALATOR_STOCK});
  hud.hide(UNUSED_TAGS);
  for (const std::string_view name : UNUSED_NAMES) hud.setVisible(name, false);
}

bool PlatformRun::init() {
  if (!RunScene::init()) return false;
  _world.moves.addShadow();
  addPet();
  _stage.effects.addSpeedLines();
  // A virtual call, made here and not in the constructor because only now is the subclass fully
  // built.
  startRun();
  _world.lives.refill();
  showBonuses();
  return true;
}

bool PlatformRun::openFrame(float dt) {
  // While the death sequence holds the frame, the pause request is not even looked at. Either case
  // returns before beginFrame, so the frame's time is not passed on to the run.
  if (_death.holdsFrame(dt) || servePauseRequest()) return false;
  // Reached only when the frame is really played, so the panel goes as soon as the run continues.
  removePauseMenu();
  beginFrame(dt);
  _sprintButton.update(dt);
  showButtonPresses();
  _recordMarker.update(dt, _world.tally.distance);
  fadeBonusPanel();
  return true;
}

void PlatformRun::closeFrame() {
  _grants.update();
  _death.testFall();
  if (_stage.course.hasRunOut()) endRun();
  buildAhead();
}

void PlatformRun::reportProgress() const {
  const Totals& totals = _world.tally;
  task::setTaskProgress(EVENT_ITEMS_PICKED_UP, totals.powerUpCount());
  task::setAchievementProgress(ACH_MAGNETS, totals.itemCounts[MyItem::ITEM_MAGNET]);
  task::setAchievementProgress(ACH_GIANT_POTIONS, totals.itemCounts[MyItem::ITEM_BIG]);
}

void PlatformRun::showButtonPresses() {
  Hud& hud = _stage.hud;
  for (const auto [button, released, pressed] : BUTTON_FACES) {
    const bool isPressed = hud[button].isPressed();
    // During fever neither face is shown; otherwise exactly one of the two is.
    hud[released].setVisible(!_stage.isFever && !isPressed);
    hud[pressed].setVisible(!_stage.isFever && isPressed);
  }
}

void PlatformRun::showBonuses() {
  Hud& hud = _stage.hud;
  const Loadout& loadout = _stage.loadout;
  hud.setText(SCORE_BONUS_TEXT, fmt::format("得分+{}%", roundedPercent(loadout.scoreBonus)));
  hud.setText(GOLD_BONUS_TEXT, fmt::format("金币+{}%", roundedPercent(loadout.goldBonus)));
}

void PlatformRun::fadeBonusPanel() {
  Node& panel = _stage.hud[BONUS_PANEL];
  const float left = BONUS_PANEL_SECONDS - _stage.playTime;
  // The last half second brings the opacity down to zero: at 3.25 seconds of play 0.25 are left,
  // which gives 127.5. After 3.5 seconds the value is negative and the panel is hidden.
  panel.setOpacity(left / BONUS_PANEL_FADE * 255);
  panel.setVisible(left >= 0);
}

}  // namespace run
