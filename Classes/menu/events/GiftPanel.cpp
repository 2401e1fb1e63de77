// The events tab of the newcomer's two gifts. An action is a `gift::Day`.

#include <fmt/core.h>

#include "core/eff.h"
#include "data/SaveData.h"
#include "menu/events/EventRules.h"
#include "menu/events/MyEvent.h"
#include "menu/shared/PayoutPopup.h"

namespace {

// These numbers and names must match the widgets inside the gift tab's layout, where `reloadGift`
// and `initGift` look them up.
constexpr int FIRST_BUTTON = 49166;
constexpr int FIRST_ON_OFFER = 49146;
constexpr int FIRST_OVER = 51326;
constexpr std::string_view FIRST_TAKEN_MARK = "taken";
constexpr std::string_view FIRST_MISSED_MARK = "missed";
constexpr int SECOND_BUTTON = 51340;
constexpr int SECOND_NOT_YET = 79094;

// A card is found by the day's number, so the second gift fills "gift_1". Its labels follow the
// order of `contentsOf`: the first payout goes to "amount_0", the next to "amount_1".
void showAmounts(const engine::ui::Layout& panel, gift::Day day) {
  const engine::ui::Layout card = panel.sub(fmt::format("gift_{}", static_cast<int>(day)));
  for (int i = 0; const Payout& payout : gift::contentsOf(day)) {
    card.setText(fmt::format("amount_{}", i++), fmt::format("x{}", payout.amount));
  }
}

}  // namespace

// The contents depend only on the day, so the amounts are written once here, and `reloadGift`
// deals only with what changes.
void MyEvent::initGift() {
  const engine::ui::Layout panel = layoutOf(TAB_GIFT);
  for (const gift::Day day : {gift::FIRST, gift::SECOND}) showAmounts(panel, day);
  bindAction(panel.get(FIRST_BUTTON), gift::FIRST);
  bindAction(panel.get(SECOND_BUTTON), gift::SECOND);
}

void MyEvent::reloadGift() {
  const engine::ui::Layout panel = layoutOf(TAB_GIFT);
  const bool isFirstDue = gift::isDue(gift::FIRST);
  panel.setVisible(FIRST_ON_OFFER, isFirstDue);
  panel.setVisible(FIRST_OVER, !isFirstDue);
  // The saved flag alone picks between these two marks, so exactly one of them is set visible.
  panel.setVisible(FIRST_TAKEN_MARK, SaveData::_isFirstGiftGet);
  panel.setVisible(FIRST_MISSED_MARK, !SaveData::_isFirstGiftGet);
  if (isFirstDue) eff::setReceiveButtonEffectB(panel.get(FIRST_BUTTON));

  const bool isSecondDue = gift::isDue(gift::SECOND);
  panel.setVisible(SECOND_BUTTON, isSecondDue);
  panel.setVisible(SECOND_NOT_YET, !isSecondDue);
  if (isSecondDue) eff::setReceiveButtonEffectB(panel.get(SECOND_BUTTON));
}

// Only the popup depends on the claim's answer. Claiming the second gift ends its being due, which
// closes the tab, and `showFirstOpenTab` then redraws everything itself.
void MyEvent::runGift() {
  const int action = takeAction();
  if (action == NO_ACTION) return;
  // Only the two days bound in `initGift` can arrive here, so the cast yields a valid `Day`.
  const auto day = static_cast<gift::Day>(action);
  if (gift::claim(day)) showHeaps(this, gift::contentsOf(day));

  // Also after a refusal: midnight may have passed since the panel was shown.
  if (!isEventOpen(TAB_GIFT)) return showFirstOpenTab();
  reloadGift();
  reloadReceiveIcon();
}
