// Hearts, time stamps, prices and spending.

#include <algorithm>

#include "data/DataCompute.h"
#include "data/LocalTime.h"
#include "data/Numbers.h"
#include "data/SaveData.h"
#include "data/task.h"
#include "engine/scene/Director.h"

namespace {

int64_t storedHeart() {
  return textToInteger(SaveData::_heart);
}

// Half the price goes in proportion to the pieces held; the rest is cut to a multiple of ten.
Price unlockPrice(Price full, int pieces, int piecesNeeded) {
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
  return std::clamp(saturated((getLocalTime() - stored) / HEART_REFILL_SECONDS), 0, FULL_HEARTS);
}

void DataCompute::setHeartCount(int delta) {
  const int before = getHeartCount();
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

bool DataCompute::spend(Price price, bool showTip) {
  const bool inGold = price.currency == CURRENCY_GOLD;
  if (!inGold && price.currency != CURRENCY_DIAMOND) return false;

  if ((inGold ? SaveData::_gold : SaveData::_diamond) < double{price.amount}) {
    engine::Scene* scene = engine::Director::get().getRunningScene();
    if (showTip && scene) scene->addChild(showTipInfo(inGold ? "金币不足！" : "钻石不足！"));
    return false;
  }
  const int amount = static_cast<int>(price.amount);
  (inGold ? SaveData::setGoldOffset : SaveData::setDiamondOffset)(-amount);
  task::setAchievementProgress(inGold ? ACH_GOLD_SPENT : ACH_DIAMONDS_SPENT, amount);
  return true;
}

Price getLvCost(int level) {
  constexpr int FIRST_DIAMOND_LEVEL = 29;
  if (level < FIRST_DIAMOND_LEVEL) return Price::gold(100 * level + 500);
  return Price::diamonds((level - FIRST_DIAMOND_LEVEL) / 5 * 10 + 50);
}

Price DataCompute::getHeroCost(int hero, int level) {
  if (level >= 0) return getLvCost(level);
  return unlockPrice(HERO_PRICE[hero], getHeroPiece(hero), HERO_PIECE_NEED[hero]);
}

Price DataCompute::getPetCost(int pet, int level) {
  if (level >= 0) return getLvCost(level);
  return unlockPrice(PET_PRICE[pet], getPetPiece(pet), PET_PIECE_NEED[pet]);
}

Price DataCompute::getEquipCost(int equip, int level) {
  constexpr int FIRST_DIAMOND_LEVEL = 10;
  constexpr int FIRST_DOUBLED_LEVEL = 15;
  if (level < 0) return Price::gold(0);

  const bool isTop = EQUIP_GRADE[equip] == GRADE_TOP;
  if (!isTop && EQUIP_GRADE[equip] != GRADE_FIRST) return Price::gold(150 * (level + 1));
  if (level < FIRST_DIAMOND_LEVEL) return Price::gold((isTop ? 400 : 300) * (level + 1));
  return Price::diamonds((isTop ? 50 : 25) * (level < FIRST_DOUBLED_LEVEL ? 1 : 2));
}
