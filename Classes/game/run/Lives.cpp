/*
 * Passes changes of hit points to the hero and then brings the hearts, the chance of a diamond and
 * the callback for a lost run of lives into line. The shield's renewal counts from the last hit
 * taken with a shield up.
 */
#include "game/run/Lives.h"

#include <array>

#include "data/Random.h"

namespace run {
namespace {

constexpr std::array HEARTS{14758, 14760, 14761};
constexpr float SHIELD_RENEWAL_SECONDS = 30;

}  // namespace

void Lives::setHPOffset(int change) {
  MyHero& hero = _stage.hero;
  // Looked at before the change, since the hit may cost the shield. A loss at second 100 allows a
  // renewal after second 130.
  if (hero.shield && change < 0) _shieldLostTime = _stage.playTime;
  hero.setHPOffset(change);
  if (hero.hp != _shownHP) {
    showHearts();
    const float chance = _stage.loadout.hitDiamondChance;
    if (change < 0 && chance > 0 && randomFloat() < chance) {
      _fliers.addFlyItem(hero.getPosition(), FlyItem::FLY_DIAMOND);
    }
  }
  if (hero.hp <= 0) onNoneLeft();
}

void Lives::renewShield() {
  if (_stage.loadout.isFlag(SKILL_SHIELD_RENEW) &&
      _stage.playTime > _shieldLostTime + SHIELD_RENEWAL_SECONDS) {
    _stage.hero.setShield(true);
  }
}

void Lives::showHearts() {
  _shownHP = _stage.hero.hp;
  for (int heart = 0; heart < std::ssize(HEARTS); ++heart) {
    _stage.hud[HEARTS[heart]].setVisible(heart < _shownHP);
  }
}

}  // namespace run
