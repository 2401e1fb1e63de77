/*
 * Runs the revive panel as a small state machine that its owner polls. The buttons only set flags
 * or close the panel; takeAcceptance() and countDown() turn those into a revive or a withdrawal,
 * and a withdrawal is never undone.
 */
#include "game/run/ReviveOffer.h"

#include "core/bindButton.h"

namespace run {
namespace {

constexpr int PANEL = 22228;
constexpr int ACCEPT_BUTTON = 22243;
constexpr int GIVE_UP_BUTTON = 22245;
constexpr int FREE_BADGE = 37935;
constexpr int TIME_FRAME = 43678;
constexpr int TIME_BAR = 43679;
constexpr std::initializer_list<int> TERMS{22232, 22233, 22234};

constexpr float PERCENT_PER_SECOND = 100.0f / 3;

}  // namespace

ReviveOffer::ReviveOffer(Stage& stage) : _stage(stage), _panel(stage.hud[PANEL]) {
  _panel.setVisible(false);
  bindButton(&stage.hud[ACCEPT_BUTTON], [this] { onReviveAccept(); });
  bindButton(&stage.hud[GIVE_UP_BUTTON], [this] { onReviveDecline(); });
}

void ReviveOffer::show() {
  Hud& hud = _stage.hud;
  // Only an accepted revive raises the count, so with the skill the offer stays free and untimed
  // until one has been taken.
  _isTimed = _reviveCount > 0 || !_stage.loadout.isFlag(SKILL_FREE_REVIVE);
  _percentLeft = 100;
  hud.setPercent(TIME_BAR, _percentLeft);
  hud.show({TIME_FRAME, TIME_BAR}, _isTimed);
  hud.setVisible(FREE_BADGE, !_isTimed);
  hud.show(TERMS, _isTimed || !_stage.rules.freeOfferHidesTerms);
  _panel.setVisible(true);
}

bool ReviveOffer::takeAcceptance() {
  // Reading the press also clears it, so one press cannot pay for two revives.
  if (!std::exchange(_reviveGranted, false)) return false;
  ++_reviveCount;
  _panel.setVisible(false);
  return true;
}

void ReviveOffer::countDown(float dt) {
  if (!_isTimed) return;
  _percentLeft -= dt * PERCENT_PER_SECOND;
  _stage.hud.setPercent(TIME_BAR, _percentLeft);
  if (_percentLeft > 0) return;
  _isWithdrawn = true;
  _panel.setVisible(false);
}

void ReviveOffer::onReviveDecline() {
  _isWithdrawn = true;
  // An untimed offer has to close here, because countDown() would never close it. A timed one may
  // stay up until its bar runs out.
  if (!_isTimed || _stage.rules.givingUpSkipsCountdown) _panel.setVisible(false);
}

}  // namespace run
