/*
 * Refuses a use at the daily cap with a toast, and otherwise counts it before the caller acts.
 */
#include "menu/shared/DailyLimit.h"

#include "data/DataCompute.h"

engine::Node* showDailyLimitToast() {
  return DataCompute::showTipInfo("今日次数已经用完！");
}

bool takeDailyUse(dailycap::Use use, engine::Node* screen) {
  if (dailycap::isUsedUp(use)) {
    screen->addChild(showDailyLimitToast());
    return false;
  }
  dailycap::count(use);
  return true;
}
