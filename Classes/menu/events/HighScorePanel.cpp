// The events tab of the rewards for the best score. An action is the row whose button was pressed.

#include <fmt/core.h>

#include "core/eff.h"
#include "data/SaveData.h"
#include "menu/events/EventRules.h"
#include "menu/events/MyEvent.h"
#include "menu/shared/PayoutPopup.h"

using engine::ui::Layout;

namespace {

constexpr std::string_view CLAIM_BUTTON = "Button_19";
constexpr std::string_view CLAIMED_MARK = "Image_18";

// Names inside a card, such as the claim button's, are the same for every row, so they must be
// looked up through the card and not through the panel.
Layout cardOf(const Layout& panel, int row) {
  return panel.sub(fmt::format("Image_70_{}", row));
}

}  // namespace

// Goals and amounts come from the constant table and are written once; the best score and the
// claim states are left to `reloadHighScore`.
void MyEvent::initHighScore() {
  for (int row = 0; row < highscore::ROW_COUNT; ++row) {
    const Layout card = cardOf(layoutOf(TAB_HIGH_SCORE), row);
    const auto [score, payout] = highscore::ROWS[row];
    card.setText("goal", fmt::format("得分达到{}", score));
    card.setText("amount", fmt::format("x{}", payout.amount));
    bindAction(card.get(CLAIM_BUTTON), row);
  }
}

void MyEvent::reloadHighScore() {
  const Layout panel = layoutOf(TAB_HIGH_SCORE);
  panel.setText("best", SaveData::_top);
  for (int row = 0; row < highscore::ROW_COUNT; ++row) {
    const Layout card = cardOf(panel, row);
    const bool isClaimed = highscore::isClaimed(row);
    const bool isDue = highscore::isDue(row);
    card.setVisible(CLAIMED_MARK, isClaimed);
    card.setVisible(CLAIM_BUTTON, isDue);
    // The third state: the score is not reached yet, so there is neither a claim button nor a
    // claimed mark.
    card.setVisible(fmt::format("Image_20_{}", row), !isClaimed && !isDue);
    if (isDue) eff::setReceiveButtonEffectC(card.get(CLAIM_BUTTON));
  }
}

void MyEvent::runHighScore() {
  const int row = takeAction();
  // `NO_ACTION` is tested first, so -1 never reaches `claim` as a row.
  if (row == NO_ACTION || !highscore::claim(row)) return;
  // The popup takes a run of payouts, so the single one is passed as a span of length 1. It points
  // into the constant table and therefore stays valid.
  showHeaps(this, {&highscore::ROWS[row].payout, 1});
  reloadHighScore();
  reloadReceiveIcon();
}
