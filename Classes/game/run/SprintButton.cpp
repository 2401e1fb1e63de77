/*
 * Shows a sprint offer for five seconds and passes a press on through the input queue instead of
 * acting on it. The button's visibility says whether an offer is open, and the two icons say which
 * sprint it is for.
 */
#include "game/run/SprintButton.h"

#include "data/SaveData.h"
#include "game/run/Effects.h"

namespace run {
namespace {

constexpr int BUTTON = 14742;
constexpr int TIME_BAR = 14744;
constexpr int DEATH_SPRINT_ICON = 14745;
constexpr int START_SPRINT_ICON = 14747;

constexpr float PERCENT_PER_SECOND = 20;
constexpr engine::Vec2 HINT_POSITION{78, -60};

engine::Action* blinkAndFade() {
  namespace act = engine::act;
  const auto blink = [] { return act::sequence({act::fadeTo(0.5f, 66), act::fadeTo(0.5f, 255)}); };
  // Four blinks of one second and a fade of one second make five, the time in which the bar
  // empties at 20 percent a second. Change both together.
  return act::sequence({blink(), blink(), blink(), blink(), act::fadeTo(1, 0)});
}

}  // namespace

SprintButton::SprintButton(Hud& hud, InputQueue& input) : _hud(hud), _button(hud[BUTTON]) {
  _button.setVisible(false);
  InputQueue::onPress(_button, [this, &input] { onStartItemButton(input); });
  if (SaveData::_flag_useItem) {
    engine::Node* hint = createHint("xinshou_font_11.png");
    hint->setPosition(HINT_POSITION);
    _button.addChild(hint, 0, HINT_NAME);
  }
}

void SprintButton::offer(buttonAct sprint) {
  _hud[START_SPRINT_ICON].setVisible(sprint == ACT_START_SPRINT);
  _hud[DEATH_SPRINT_ICON].setVisible(sprint == ACT_DEATH_SPRINT);
  _percentLeft = 100;
  _hud.setPercent(TIME_BAR, _percentLeft);
  _button.setVisible(true);
  // The last offer may have faded to 0, and update() would close the new one at once if that
  // stayed. Old actions are stopped so that two fades do not compete.
  _button.setOpacity(255);
  _button.stopAllActions();
  _button.runAction(blinkAndFade());
}

bool SprintButton::accept() {
  // A queued press may arrive after the offer has closed, or twice; the caller must then spend
  // nothing.
  if (!_button.isVisible()) return false;
  _button.setVisible(false);
  if (SaveData::_flag_useItem) {
    SaveData::setFlag_useItem(false);
    _button.removeChildrenByName(HINT_NAME);
  }
  return true;
}

void SprintButton::update(float dt) {
  if (!_button.isVisible()) return;
  // The fade ends the offer, not the bar, which only displays the time.
  _button.setVisible(_button.getOpacity() > 0);
  _percentLeft -= dt * PERCENT_PER_SECOND;
  _hud.setPercent(TIME_BAR, _percentLeft);
}

void SprintButton::onStartItemButton(InputQueue& input) const {
  if (_hud[START_SPRINT_ICON].isVisible()) input.push(ACT_START_SPRINT);
  if (_hud[DEATH_SPRINT_ICON].isVisible()) input.push(ACT_DEATH_SPRINT);
}

}  // namespace run
