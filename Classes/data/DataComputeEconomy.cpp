// Hearts, time stamps, prices and spending.

#include <algorithm>

#include "data/DataCompute.h"
#include "data/LocalTime.h"
#include "data/Numbers.h"
#include "data/SaveData.h"
#include "data/task.h"
#include "engine/scene/Director.h"

namespace {

// The level-ups of one grade of equipment.
struct EquipCosts {
  // Amounts from this level on are diamonds, those below it gold. The second grade lists prices
  // for levels 0 to 18, all under its limit of 20, so they are all in gold.
  int firstDiamondLevel;
  std::array<float, EQUIP_MAX_LEVEL> amounts;  // by present level
};

// clang-format off
constexpr std::array<EquipCosts, 3> EQUIP_COST = {{
    {20, {150, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1500,  // second grade
          1650, 1800, 1950, 2100, 2250, 2400, 2550, 2700, 2850}},
    {10, {300, 600, 900, 1200, 1500, 1800, 2100, 2400, 2700, 3000,  // first grade
          25, 25, 25, 25, 25, 50, 50, 50, 50}},
    {10, {400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600, 4000,  // top grade
          50, 50, 50, 50, 50, 100, 100, 100, 100}},
}};
// clang-format on

const EquipCosts& costsOfGrade(const std::string& grade) {
  if (grade == GRADE_TOP) return EQUIP_COST[2];
  // Any grade that is neither top nor first is priced as second grade.
  return EQUIP_COST[grade == GRADE_FIRST ? 1 : 0];
}

int64_t storedHeart() {
  return textToInteger(SaveData::_heart);
}

// Half the price goes in proportion to the pieces held; the rest is cut to a multiple of ten.
Price unlockPrice(Price full, int pieces, int piecesNeeded) {
  // With 3 of 10 pieces the factor is 0.5 × 7 / 10 + 0.5 = 0.85, so a price of 300 falls to about
  // 255 and is cut to 250. All 10 pieces halve it. Pieces beyond the need lower it further, and
  // the floor of 0 keeps it from turning negative.
  if (pieces <= 0) return full;
  const float missing = static_cast<float>(piecesNeeded - pieces);
  const float factor = 0.5f * missing / piecesNeeded + 0.5f;
  const int amount = saturated(static_cast<int64_t>(full.amount * factor));
  return {full.currency, static_cast<float>(std::max(amount / 10 * 10, 0))};
}

}  // namespace

// --- Hearts ---

int DataCompute::getHeartCount() {
  const int64_t stored = storedHeart();
  if (stored < 0) return saturated(-stored);
  // A stamp 1,900 seconds old makes 3 hearts. One that lies in the future, after the clock was set
  // back, counts as 0.
  return std::clamp(saturated((getLocalTime() - stored) / HEART_REFILL_SECONDS), 0, FULL_HEARTS);
}

void DataCompute::setHeartCount(int delta) {
  const int before = getHeartCount();
  // Held in 64 bits so that neither the negation nor the multiplication below can overflow.
  const int64_t after = saturatedSum(before, delta);
  int64_t stored = -after;
  if (after < FULL_HEARTS) {
    // The refill starts afresh from a full count, and otherwise keeps the time it has gathered.
    stored = before >= FULL_HEARTS ? getLocalTime() - after * HEART_REFILL_SECONDS
                                   : storedHeart() - int64_t{delta} * HEART_REFILL_SECONDS;
  }
  SaveData::setHeart(std::to_string(stored));
}

int DataCompute::getHeartReplyTime() {
  const int64_t stored = storedHeart();
  if (stored < 0) return 0;
  // A remainder takes the sign of the dividend: 100 seconds before the stamp gives -100, which
  // becomes 500 and answers 99. The answer thus stays between 0 and 599.
  int gathered = static_cast<int>((getLocalTime() - stored) % HEART_REFILL_SECONDS);
  if (gathered < 0) gathered += HEART_REFILL_SECONDS;  // the clock has been set back
  return HEART_REFILL_SECONDS - 1 - gathered;
}

// --- Time stamps ---

int64_t DataCompute::getLastDrawTime() {
  return textToInteger(SaveData::_lastDrawTime);
}

void DataCompute::setLastDrawTime() {
  SaveData::setLastDrawTime(std::to_string(getLocalTime()));
}

int64_t DataCompute::getLastBonusTime() {
  return textToInteger(SaveData::_lastBonusTime);
}

void DataCompute::setLastBonusTime() {
  SaveData::setLastBonusTime(std::to_string(getLocalTime()));
}

// --- Prices ---

bool DataCompute::spend(Price price, bool showTip, const std::function<void()>& /*callback*/) {
  const bool inGold = price.currency == CURRENCY_GOLD;
  // A price in any other currency is refused without a toast.
  if (!inGold && price.currency != CURRENCY_DIAMOND) return false;

  // Compared as double because float cannot hold every whole number above 16,777,216, and a large
  // balance would be rounded.
  if ((inGold ? SaveData::_gold : SaveData::_diamond) < double{price.amount}) {
    engine::Scene* scene = engine::Director::get().getRunningScene();
    if (showTip && scene) scene->addChild(showTipInfo(inGold ? "金币不足！" : "钻石不足！"));
    return false;
  }
  const int amount = static_cast<int>(price.amount);
  (inGold ? SaveData::setGoldOffset : SaveData::setDiamondOffset)(-amount);
  // Reached only after payment, so refused purchases do not count as spending.
  task::setAchievementProgress(inGold ? ACH_GOLD_SPENT : ACH_DIAMONDS_SPENT, amount);
  return true;
}

Price getLvCost(int level) {
  constexpr int BASE_GOLD = 500;
  constexpr int GOLD_PER_LEVEL = 100;
  constexpr int FIRST_DIAMOND_LEVEL = 29;
  constexpr int FIRST_DIAMONDS = 50;
  constexpr int LEVELS_PER_DIAMOND_STEP = 5;
  constexpr int DIAMONDS_PER_STEP = 10;
  // Level 0 costs 500 gold and level 28 costs 3,300. Levels 29 to 33 cost 50 diamonds, level 34
  // costs 60, and so on by 10 for every five levels.
  if (level < FIRST_DIAMOND_LEVEL) return Price::gold(GOLD_PER_LEVEL * level + BASE_GOLD);
  const int steps = (level - FIRST_DIAMOND_LEVEL) / LEVELS_PER_DIAMOND_STEP;
  return Price::diamonds(steps * DIAMONDS_PER_STEP + FIRST_DIAMONDS);
}

Price DataCompute::getHeroCost(int hero, int level) {
  if (level >= 0) return getLvCost(level);
  // A negative level means not yet owned. `hero` must then be a real index, as it goes straight
  // into the price tables.
  return unlockPrice(HERO_PRICE[hero], getHeroPiece(hero), HERO_PIECE_NEED[hero]);
}

Price DataCompute::getPetCost(int pet, int level) {
  if (level >= 0) return getLvCost(level);
  return unlockPrice(PET_PRICE[pet], getPetPiece(pet), PET_PIECE_NEED[pet]);
}

Price DataCompute::getEquipCost(int equip, int level) {
  if (level < 0) return Price::gold(0);
  const EquipCosts& costs = costsOfGrade(EQUIP_GRADE[equip]);
  // Levels past the table keep its last amount. For the first grade, level 9 costs 3,000 gold and
  // level 10 costs 25 diamonds.
  const float amount = costs.amounts[std::min(level, EQUIP_MAX_LEVEL - 1)];
  return level < costs.firstDiamondLevel ? Price::gold(amount) : Price::diamonds(amount);
}
