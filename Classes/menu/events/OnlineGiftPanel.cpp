// The events tab of the gifts for time played. An action is the stage whose button was pressed.

#include <fmt/core.h>

#include "core/eff.h"
#include "data/SaveData.h"
#include "menu/events/EventRules.h"
#include "menu/events/MyEvent.h"
#include "menu/shared/PayoutPopup.h"

using engine::ui::Layout;

namespace {

constexpr int FIRST_STAGE_BUTTON = 53548;
constexpr std::string_view DUE_FACE = "activity_button_05.png";
constexpr std::string_view WAITING_FACE = "activity_button_06.png";
constexpr int IDLE_TIMER_OPACITY = 70;  // its "00:00" must not look like a gift that is due

std::string timerName(int stage) {
  return fmt::format("sysj_{}", stage);
}

// Minutes and seconds are padded to two digits: 125 seconds give "02:05". Both labels carry the
// same text.
void showTimer(const Layout& panel, int stage, int seconds) {
  const Layout timer = panel.sub(timerName(stage));
  const std::string text = fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
  for (const char* label : {"Label_19_2", "Label_19_3"}) timer.setText(label, text);
}

// `showCountdown` calls this in every frame, so a gift falling due changes its face without a
// reload. The effect has to be taken off explicitly when a stage is not due.
void showButton(const Layout& panel, int stage, bool isDue) {
  const std::string face = fmt::format("Image_28_{}", stage);
  panel.setImage(face, isDue ? DUE_FACE : WAITING_FACE);
  if (isDue) {
    eff::setReceiveButtonEffectC(panel.get(face));
  } else {
    eff::removeReceiveButtonEffect(panel.get(face));
  }
}

void showCountdown(const Layout& panel) {
  const std::optional<int> stage = onlinegift::currentStage();
  // After the day's last gift nothing counts down, and the widgets stay as `reloadOnlineGift` left
  // them.
  if (!stage) return;
  showButton(panel, *stage, onlinegift::isDue());
  showTimer(panel, *stage, onlinegift::secondsLeft(*stage));
}

}  // namespace

void MyEvent::initOnlineGift() {
  const Layout panel = layoutOf(TAB_ONLINE_GIFT);
  for (int stage = 0; stage < onlinegift::STAGE_COUNT; ++stage) {
    const Layout card = panel.sub(fmt::format("stage_{}", stage));
    const auto [seconds, payout] = onlinegift::STAGES[stage];
    // The first stage reads as 3 minutes online (180 / 60), and the later ones get a prefix
    // meaning "another". The seconds in the table are whole minutes, so the division loses
    // nothing.
    card.setText("wait", fmt::format("{}在线{}分钟", stage > 0 ? "再" : "", seconds / 60));
    card.setText("amount", fmt::format("x{}", payout.amount));
    // The buttons have consecutive numbers, 53548 to 53552 for the five stages.
    bindAction(card.get(FIRST_STAGE_BUTTON + stage), stage);
  }
}

void MyEvent::reloadOnlineGift() {
  const Layout panel = layoutOf(TAB_ONLINE_GIFT);
  for (int stage = 0; stage < onlinegift::STAGE_COUNT; ++stage) {
    // An empty optional equals no number, so no card is lit once all are claimed.
    const bool isCurrent = stage == onlinegift::currentStage();
    panel.setImage(fmt::format("stage_{}", stage), isCurrent ? "ui_card_lit.png" : "ui_card.png");
    // `_timeReward` works as the count of stages passed: at 2, stages 0 and 1 are marked.
    panel.setVisible(fmt::format("Image_62_{}", stage), stage < SaveData::_timeReward);
    showTimer(panel, stage, 0);
    panel.get(timerName(stage))->setOpacity(isCurrent ? 255 : IDLE_TIMER_OPACITY);
    showButton(panel, stage, false);
  }
  // Must come after the loop, which resets every timer to 00:00 and every button to waiting; this
  // puts the current stage's real values back.
  showCountdown(panel);
}

void MyEvent::runOnlineGift() {
  // The countdown is refreshed whether or not a button was pressed. A press on a stage that is not
  // due is left to `claim` to refuse.
  showCountdown(layoutOf(TAB_ONLINE_GIFT));
  const int stage = takeAction();
  if (stage == NO_ACTION || !onlinegift::claim(stage)) return;
  showPayout(this, onlinegift::STAGES[stage].payout);
  // The claim moves the current stage on, so the lit card, the marks and the timers all have to be
  // redrawn.
  reloadOnlineGift();
  reloadReceiveIcon();
}
