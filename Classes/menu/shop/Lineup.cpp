/*
 * Describes heroes and pets as two tables of the same shape, holding data and functions, so that
 * shop code can work on either. A character is an index into these tables, and levels count from
 * 0. The methods go through the table's members to buy levels, rank grades and work out the red
 * dot and the next milestone.
 */
#include "menu/shop/Lineup.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/SaveData.h"

const Lineup HEROES = {.offered = 3,
                       .name = HERO_NAME,
                       .grade = HERO_GRADE,
                       .pieceNeed = HERO_PIECE_NEED,
                       .maxLevel = HERO_MAX_LEVEL,
                       .equipId = HERO_EQUIP_ID,
                       .equipLevel = HERO_EQUIP_LEVEL,
                       .lifeLevel = HERO_LIFE_LEVEL,
                       .skillLevel = HERO_SKILL_LEVEL,
                       .chosen = SaveData::_selectHero,
                       .choose = SaveData::setSelectHero,
                       .level = DataCompute::getHeroLv,
                       .raise = DataCompute::setHeroLv,
                       .pieces = DataCompute::getHeroPiece,
                       .costAt = DataCompute::getHeroCost,
                       .parameter = DataCompute::getHeroParameter,
                       .maxParameter = DataCompute::getHeroMaxParameter};

// lifeLevel and skillLevel are not set here, so code that serves both lineups has to check before
// indexing them, as milestone() does.
const Lineup PETS = {.offered = 4,
                     .name = PET_NAME,
                     .grade = PET_GRADE,
                     .pieceNeed = PET_PIECE_NEED,
                     .maxLevel = PET_MAX_LEVEL,
                     .equipId = PET_EQUIP_ID,
                     .equipLevel = PET_EQUIP_LEVEL,
                     .chosen = SaveData::_selectPet,
                     .choose = SaveData::setSelectPet,
                     .level = DataCompute::getPetLv,
                     .raise = DataCompute::setPetLv,
                     .pieces = DataCompute::getPetPiece,
                     .costAt = DataCompute::getPetCost,
                     .parameter = DataCompute::getPetParameter,
                     .maxParameter = DataCompute::getPetMaxParameter};

// The lowest grade ranks 0. A grade missing from the list would yield the list's length, one past
// the last rank.
int Lineup::gradeRank(int character) const {
  return static_cast<int>(std::ranges::find(GRADES_ASCENDING, grade[character]) -
                          GRADES_ASCENDING.begin());
}

bool Lineup::buyLevel(int character) const {
  // The top is checked before paying, so nothing is spent when there is no further level.
  if (isAtTop(character) || !DataCompute::spend(cost(character))) return false;
  raise(character, 1);
  const int equip = equipId[character];
  // Asked after the raise, so that the new level counts. Equipment whose level is already 0 or
  // more is left as it is.
  if (hasEarnedEquip(character) && DataCompute::getEquipLv(equip) < 0)
    DataCompute::setEquipLv(equip, 1);
  return true;
}

bool Lineup::deservesDot(int character) const {
  constexpr float MOST_PIECES = 0.75f;
  constexpr int LEVELS_AHEAD = 5;
  // Three quarters of the pieces are enough: with 40 needed, the dot appears from 30.
  if (!isOwned(character)) return pieces(character) >= MOST_PIECES * pieceNeed[character];
  if (character != chosen) return false;

  const int from = std::min(level(character), maxLevel[character]);
  int gold = 0;
  // Adds up the gold prices of the next five levels at most, stopping at the maximum: from level
  // 17 with a maximum of 19, it counts 17 and 18. Levels priced in another currency are passed
  // over.
  for (int next = from; next < std::min(from + LEVELS_AHEAD, maxLevel[character]); ++next) {
    const Price price = costAt(character, next);
    if (price.currency == CURRENCY_GOLD) gold += static_cast<int>(price.amount);
  }
  // With no gold price ahead the sum is 0, which any balance would cover, so that case is ruled
  // out first.
  return gold > 0 && gold <= SaveData::_gold;
}

std::string Lineup::milestone(int character) const {
  const struct {
    std::span<const int> levels;
    const char* whenNext;
    const char* whenLater;
  } milestones[] = {{lifeLevel, "生命+1", "生命+1"},
                    {equipLevel, "获得稀有装备", "获得装备"},
                    {skillLevel, "开启觉醒技能", "开启技能"}};

  // Takes the first milestone in this order that is still ahead, not the nearest one. With life 3
  // levels away and equipment 1 away, life is named.
  for (const auto& [levels, whenNext, whenLater] : milestones) {
    // An empty table gives 0, the same as a milestone just reached, and is passed over.
    const int levelsLeft = levels.empty() ? 0 : levels[character] - level(character);
    if (levelsLeft == 1) return whenNext;
    if (levelsLeft > 1) return fmt::format("再升{}级{}", levelsLeft, whenLater);
  }
  return {};
}
