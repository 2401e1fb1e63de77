/*
 * Writes the hearts, their refill timer, the gold and the diamonds into a layout, reading the
 * values afresh on each call. The timer's four parts show only below full hearts, and the count
 * shifts sideways to suit.
 */
#include "menu/shared/TopBar.h"

#include <fmt/format.h>

#include "data/DataCompute.h"
#include "data/SaveData.h"

namespace {

// The count makes room for the timer.
constexpr float REFILLING_COUNT_X = 64;
constexpr float FULL_COUNT_X = 141;

}  // namespace

void TopBar::refresh(const engine::ui::Layout& ui) const {
  const int count = DataCompute::getHeartCount();
  const bool isRefilling = count < DataCompute::FULL_HEARTS;
  ui.setText(hearts, count);
  ui.get(hearts)->setPositionX(isRefilling ? REFILLING_COUNT_X : FULL_COUNT_X);
  for (const int part : {clock, minutes, colon, seconds}) ui.setVisible(part, isRefilling);
  if (isRefilling) {
    const int wait = DataCompute::getHeartReplyTime();
    ui.setText(minutes, wait / 60);
    // Padded to two digits: a wait of 125 seconds shows 2 and 05.
    ui.setText(seconds, fmt::format("{:02}", wait % 60));
  }
  ui.setText(gold, SaveData::_gold);
  ui.setText(diamonds, SaveData::_diamond);
}
