/*
 * Leads the player up to an earlier best distance, first with a number that counts down, then with
 * a flag at the record itself. The visibility of two HUD nodes is the only record of the phase:
 * approach() swaps the panel for the flag, and once moveFlag() hides the flag, update() has
 * nothing left to do.
 */
#include "game/run/RecordMarker.h"

#include "core/MyKTPlay.h"
#include "core/Portraits.h"
#include "data/Numbers.h"

namespace run {
namespace {

constexpr int PANEL = 14818;
constexpr int PANEL_AVATAR = 14819;
constexpr int PANEL_METRES = 14822;
constexpr std::initializer_list<int> PANEL_OWNER{14820, 14824};
constexpr int FLAG = 14859;
constexpr int FLAG_AVATAR = 14860;
constexpr int FLAG_METRES = 14862;
constexpr int FLAG_UNBROKEN = 14863;

constexpr Banner RECORD_BROKEN{"ui/Animation_recordup.ExportJson", "record_up"};
constexpr engine::Vec2 AVATAR_POSITION{35, 35};
constexpr float FLAG_METRES_AHEAD = 29;
constexpr float FLAG_METRES_BEHIND = 12;
constexpr float FLAG_TOSS_SPEED = 400;
constexpr float FLAG_GRAVITY = 1000;
constexpr float FLAG_SPIN = -720;  // degrees a second
constexpr float FLAG_GONE_BELOW_Y = -200;

}  // namespace

RecordMarker::RecordMarker(Stage& stage, int recordMetres) : _stage(stage), _record(recordMetres) {
  Hud& hud = stage.hud;
  hud.hide({FLAG});
  hud.setVisible(PANEL, _record > 0);
  if (_record <= 0) return;
  for (const int owner : PANEL_OWNER) hud.setText(owner, "我");
  addAvatar(PANEL_AVATAR);
  hud.setText(PANEL_METRES, _record);
}

void RecordMarker::update(float dt, float distance) {
  if (_stage.hud[PANEL].isVisible()) approach(distance);
  // Checked second, so the flag is placed in the same frame in which approach() shows it.
  if (_stage.hud[FLAG].isVisible()) moveFlag(dt, distance);
}

void RecordMarker::approach(float distance) {
  Hud& hud = _stage.hud;
  // With a record of 500 m the count runs until 471 m; past that the flag appears, up to 1450 px
  // ahead of the hero.
  if (distance + FLAG_METRES_AHEAD <= _record) {
    return hud.setText(PANEL_METRES, saturated(static_cast<int64_t>(_record - distance)));
  }
  hud.hide({PANEL});
  hud.show({FLAG, FLAG_UNBROKEN});
  addAvatar(FLAG_AVATAR);
  hud.setText(FLAG_METRES, _record);
}

void RecordMarker::moveFlag(float dt, float distance) {
  engine::Node& flag = _stage.hud[FLAG];
  engine::Node& unbroken = _stage.hud[FLAG_UNBROKEN];
  // The visible node doubles as the latch for the toss: hiding it keeps the banner from showing
  // again and starts the flight below.
  if (unbroken.isVisible() && distance > _record) {
    _stage.effects.showBanner(RECORD_BROKEN);
    unbroken.setVisible(false);
    _recordPassTime = _stage.playTime;
  }
  if (!unbroken.isVisible()) {
    // The flag rises for 0.4 s (400 / 1000) and then falls, turning once every half second.
    const float flown = _stage.playTime - _recordPassTime;
    flag.setPositionY(flag.getPositionY() + (FLAG_TOSS_SPEED - FLAG_GRAVITY * flown) * dt);
    flag.setRotation(FLAG_SPIN * flown);
  }
  flag.setPositionX((_record - distance) * PX_PER_METRE + motion::HOME_X);
  flag.setVisible(distance <= _record + FLAG_METRES_BEHIND &&
                  flag.getPositionY() >= FLAG_GONE_BELOW_Y);
}

void RecordMarker::addAvatar(int holder) {
  engine::Node* avatar = getHead(HEAD_AVATAR, MyKTPlay::_instance->own.id);
  avatar->setPosition(AVATAR_POSITION);
  _stage.hud[holder].addChild(avatar);
}

}  // namespace run
