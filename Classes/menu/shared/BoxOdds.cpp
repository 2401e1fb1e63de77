/*
 * Lists the pieces that the boxes can still give and draws a prize from them. One roll picks the
 * grade, and a second random choice picks the piece within it. A `Stock` is a snapshot, so it must
 * be taken again once a piece has been granted.
 */
#include "menu/shared/BoxOdds.h"

#include "data/DataCompute.h"
#include "data/Random.h"

namespace equipbox {
namespace {

// A roll runs from 0 to 99. Each grade takes the rolls below its bound that no better grade took.
constexpr int HIGHEST_ROLL = 99;
constexpr int A_TOP_BOUND = 30;
constexpr int B_TOP_BOUND = 1;
constexpr int B_FIRST_BOUND = 30;

constexpr int LEAST_GOLD = 5000;
constexpr int GOLD_STEP = 100;
constexpr int MOST_GOLD_STEPS = 250;

int prizeOfA(const Stock& stock, int roll) {
  // An empty first grade forces the top one whatever the roll. If both were empty, there would be
  // nothing to pick from, which is why callers check `isSoldOut` first.
  const bool isTop = stock.first.empty() || (roll < A_TOP_BOUND && !stock.top.empty());
  return randomElement(isTop ? stock.top : stock.first);
}

int prizeOfB(const Stock& stock, int roll) {
  // With all grades in stock, roll 0 gives top, 1 to 29 first and 30 to 99 second. If top has run
  // out, roll 0 falls through to first.
  if (roll < B_TOP_BOUND && !stock.top.empty()) return randomElement(stock.top);
  if (roll < B_FIRST_BOUND && !stock.first.empty()) return randomElement(stock.first);
  if (!stock.second.empty()) return randomElement(stock.second);
  if (!stock.first.empty()) return randomElement(stock.first);
  // Reached even when top pieces remain: with just those left, rolls 1 to 99 pay gold.
  return GOLD_PRIZE;
}

}  // namespace

Stock Stock::left() {
  Stock stock;
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) {
    if (EQUIP_SOURCE_TEXT[equip] != EQUIP_SOURCE_BOX || DataCompute::getEquipLv(equip) >= 0)
      continue;
    if (EQUIP_GRADE[equip] == GRADE_TOP) stock.top.push_back(equip);
    if (EQUIP_GRADE[equip] == GRADE_FIRST) stock.first.push_back(equip);
    if (EQUIP_GRADE[equip] == GRADE_SECOND) stock.second.push_back(equip);
  }
  return stock;
}

bool Stock::isSoldOut(Box box) const {
  return top.empty() && first.empty() && (box == BOX_A || second.empty());
}

int Stock::draw(Box box) const {
  const int roll = randomInt(HIGHEST_ROLL);
  return box == BOX_A ? prizeOfA(*this, roll) : prizeOfB(*this, roll);
}

int drawGold() {
  return LEAST_GOLD + GOLD_STEP * randomInt(MOST_GOLD_STEPS);
}

}  // namespace equipbox
