/*
 * Draws the saved choice of hero and pet with their bonuses, and keeps the hero floating. It holds
 * no state, so `showTeam` must be called again after the choice changes.
 */
#include "menu/main/TeamView.h"

#include "core/VqActions.h"
#include "data/Numbers.h"
#include "data/SaveData.h"
#include "menu/main/Bonuses.h"

namespace mainmenu {
namespace {

constexpr const char* HEROES = "heroes";
constexpr int TAG_SCORE_BONUS = 220;
constexpr int TAG_GOLD_BONUS = 222;

constexpr float HERO_Y = 328;
constexpr float FLOAT_SECONDS = 3;
constexpr float FLOAT_HEIGHT = 7;

// The figures are numbered from 1.
void showOnly(const engine::ui::Layout& ui, const std::string& prefix, int count, int chosen) {
  // The saved choice counts from 0: a choice of 2 shows "nj_3" and hides the other heroes.
  for (int i = 0; i < count; ++i) ui.setVisible(prefix + std::to_string(i + 1), i == chosen);
}

}  // namespace

void showTeam(const engine::ui::Layout& ui) {
  showOnly(ui, "nj_", HERO_COUNT, SaveData::_selectHero);
  showOnly(ui, "pet_", PET_COUNT, SaveData::_selectPet);
  ui.setText(TAG_SCORE_BONUS, "得分 + " + floatToText(scoreBonusPercent()) + "%");
  ui.setText(TAG_GOLD_BONUS, "金币 + " + floatToText(goldBonusPercent()) + "%");
}

void floatHero(const engine::ui::Layout& ui) {
  engine::Node* heroes = ui.get(HEROES);
  // Without the stop, a second call would run two floats at once. Stopping leaves the hero at
  // whatever height it had reached, hence the reset that follows.
  heroes->stopAllActions();
  heroes->setPositionY(HERO_Y);
  heroes->runAction(
      engine::act::repeatForever(vq::FloatAction::create(FLOAT_SECONDS, FLOAT_HEIGHT)));
}

}  // namespace mainmenu
