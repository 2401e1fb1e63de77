#include "menu/shared/EquipBox.h"

#include "data/DataCompute.h"
#include "data/SaveData.h"
#include "menu/MyReward.h"
#include "menu/shared/DailyLimit.h"
#include "menu/shared/EquipTile.h"

using engine::Node;

namespace equipbox {
namespace {

void handOverGold(Node* screen) {
  const int gold = drawGold();
  Node* icon = engine::Sprite::createWithSpriteFrameName("ui_frame_11.png");
  MyReward::showOver(screen)->addReward("金币x" + std::to_string(gold), icon, false, true);
  SaveData::setGoldOffset(gold);
}

void handOverEquip(int equip, Node* screen) {
  const bool isTopGrade = EQUIP_GRADE[equip] == GRADE_TOP;
  MyReward::showOver(screen)->addReward(EQUIP_NAME[equip], getEquipIcon(equip), isTopGrade, true);
  DataCompute::setEquipLv(equip, 1);
}

}  // namespace

int buy(Box box, dailycap::Use use, Node* screen) {
  if (!takeDailyUse(use, screen)) return NO_PRIZE;
  const Stock stock = Stock::left();
  if (stock.isSoldOut(box) || !DataCompute::spend(priceOf(box))) return NO_PRIZE;
  return stock.draw(box);
}

void handOver(int prize, Node* screen) {
  if (prize == GOLD_PRIZE) handOverGold(screen);
  if (prize >= 0) handOverEquip(prize, screen);
}

}  // namespace equipbox
