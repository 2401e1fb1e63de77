/*
 * Adds up the score and gold bonuses of the selected hero and pet, in percent. Both go through
 * `percent`, which sums the best matching equipment, the level parameters and a fixed extra for
 * the fox.
 */
#include "menu/main/Bonuses.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "data/DataCompute.h"
#include "data/SaveData.h"

namespace mainmenu {
namespace {

constexpr std::array SCORE_KINDS{KIND_SCORE, KIND_SCORE_STRONG, KIND_ALL_SCORES,
                                 KIND_SCORE_AND_JUMP};
constexpr std::array GOLD_KINDS{KIND_GOLD, KIND_GOLD_STRONG, KIND_GOLD_AND_DIAMOND};

constexpr float FOX_SCORE_PERCENT = 15;
constexpr float FOX_GOLD_PERCENT = 5;

// Pieces do not add up: the best one counts.
float equipmentPercent(std::span<const EquipKind> kinds) {
  float best = 0;
  for (int slot = 0; slot < EQUIP_SLOT_COUNT; ++slot) {
    const int equip = DataCompute::getEquipped(slot, SaveData::_selectHero);
    // An empty slot is negative and must be skipped before it can index `EQUIP_ICON_INDEX`.
    if (equip < 0 || std::ranges::count(kinds, EQUIP_ICON_INDEX[equip]) == 0) continue;
    best = std::max(best, getEquipEffectValue(equip, 0, DataCompute::getEquipLv(equip)));
  }
  // The fraction is dropped only after the best is chosen: 12.7 counts as 12.
  return std::trunc(best);
}

float percent(std::span<const EquipKind> kinds, DataCompute::ParameterType type, float foxPercent) {
  const float levels =
      DataCompute::getSelectHeroParameter(type) + DataCompute::getSelectPetParameter(type);
  const bool foxHelps = SaveData::_selectPet == PET_FOX && PET2_COMBO_HERO[SaveData::_selectHero];
  // The level parameters are fractions, hence the factor of 100. Equipment of 12, levels of 0.1
  // and the fox's score extra give 12 + 10 + 15 = 37.
  return equipmentPercent(kinds) + levels * 100 + (foxHelps ? foxPercent : 0);
}

}  // namespace

float scoreBonusPercent() {
  return percent(SCORE_KINDS, DataCompute::PARAM_SCORE_BONUS, FOX_SCORE_PERCENT);
}

float goldBonusPercent() {
  return percent(GOLD_KINDS, DataCompute::PARAM_GOLD_BONUS, FOX_GOLD_PERCENT);
}

}  // namespace mainmenu
