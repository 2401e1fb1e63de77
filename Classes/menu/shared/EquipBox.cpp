/*
 * Sells a box in two calls: `buy` takes the payment and answers a prize, and `handOver` grants and
 * shows it. Nothing is granted in between, so the caller must pass on every prize it gets.
 */
#include "menu/shared/EquipBox.h"

#include "data/DataCompute.h"
#include "menu/shared/DailyLimit.h"
#include "menu/shared/EquipTile.h"
#include "menu/shared/MyReward.h"
#include "menu/shared/PayoutPopup.h"

using engine::Node;

namespace equipbox {
namespace {

void handOverGold(Node* screen) {
  // Drawn once and kept, so that the sum shown is the sum granted.
  const Payout gold = Payout::gold(drawGold());
  showPayout(screen, gold);
  gold.grant();
}

void handOverEquip(int equip, Node* screen) {
  const bool isTopGrade = EQUIP_GRADE[equip] == GRADE_TOP;
  MyReward::showOver(screen)->addReward(EQUIP_NAME[equip], getEquipIcon(equip), isTopGrade, true);
  DataCompute::setEquipLv(equip, 1);
}

}  // namespace

void showSoldOutMarks(const engine::ui::Layout& ui, std::span<const Offer> offers) {
  const Stock stock = Stock::left();
  for (const Offer& offer : offers) ui.setVisible(offer.soldOutMark, stock.isSoldOut(offer.box));
}

int buy(const Offer& offer, Node* screen) {
  if (!takeDailyUse(offer.use, screen)) return NO_PRIZE;
  const Stock stock = Stock::left();
  // The stock is tested before `spend`, so that no diamonds go on an empty box and `draw` has
  // something to give.
  if (stock.isSoldOut(offer.box) || !DataCompute::spend(priceOf(offer.box))) return NO_PRIZE;
  return stock.draw(offer.box);
}

void handOver(int prize, Node* screen) {
  if (prize == GOLD_PRIZE) handOverGold(screen);
  // Equipment ids start at 0 and the special answers are negative, so `NO_PRIZE` matches neither
  // line.
  if (prize >= 0) handOverEquip(prize, screen);
}

}  // namespace equipbox
