/*
 * Offers the mode cards, and moves or fades them when another panel takes their place. The
 * treasure run has an open and a closed card in the same place, and treasureWait decides which one
 * may be seen. The poses are computed from a share or a time alone, so they can be played in
 * either direction.
 */
#include "menu/main/ModeChoice.h"

#include <fmt/core.h>

#include <array>

#include "data/DataCompute.h"
#include "data/LocalTime.h"
#include "data/Numbers.h"

namespace mainmenu {
namespace {

using engine::ui::WidgetId;

constexpr int TAG_CARDS = 87;
// The values index MODE_PANEL_TAG, so both must keep the same order.
enum ModePanel { CLASSIC, EXTREME, TREASURE_OPEN, TREASURE_CLOSED };
constexpr std::array MODE_PANEL_TAG{93, 96, 98, 114};
constexpr const char* COMPETITION_CARD = "competition";
constexpr int TAG_TREASURE_COUNTDOWN = 125;

constexpr int TAG_CLASSIC = 106;
constexpr int TAG_EXTREME = 109;
constexpr int TAG_TREASURE = 111;
constexpr int TAG_COMPETITION = 47;

struct Card {
  WidgetId id;
  float delay;  // seconds before it slides
};

constexpr std::array<Card, 5> CARDS{{{MODE_PANEL_TAG[CLASSIC], 0},
                                     {MODE_PANEL_TAG[EXTREME], 0.05f},
                                     {MODE_PANEL_TAG[TREASURE_OPEN], 0.1f},
                                     {MODE_PANEL_TAG[TREASURE_CLOSED], 0.1f},
                                     {COMPETITION_CARD, 0.1f}}};

constexpr float CARD_X = 275;
constexpr float SLIDE_SECONDS = 0.15f;
constexpr float SLIDE_SPEED = 700;

}  // namespace

// Counts from the last treasure run. A pet level of 0 or more means that the pet is owned, which
// shortens the pause; once the pause is over, the result stays at 0.
int treasureWait() {
  const bool ownsJadeDragon = DataCompute::getPetLv(PET_JADE_DRAGON) >= 0;
  const int pause = BONUS_MODE_TIME - (ownsJadeDragon ? BONUS_MODE_TIME_SKILL_ADDITION : 0);
  return std::max(saturated(DataCompute::getLastBonusTime() + pause - getLocalTime()), 0);
}

void ModeChoice::build(std::function<void(e_gameMode)> choose) {
  const auto offer = [&](engine::Node* button, e_gameMode mode) {
    // The handler needs its own copy of `choose`, because build's parameter is gone when the
    // button is pressed.
    _hub.bind(button, [choose, mode] { choose(mode); });
  };
  const engine::ui::Layout& ui = _hub.ui;
  offer(ui.get(TAG_CLASSIC), MODE_CLASSIC);
  offer(ui.get(TAG_EXTREME), MODE_EXTREME);
  offer(ui.get(TAG_TREASURE), MODE_BONUS);
  offer(ui.get(TAG_COMPETITION), MODE_COMPETITION);
  offer(ui.sub(COMPETITION_CARD).get("enter"), MODE_COMPETITION);
}

void ModeChoice::reset() {
  // Undoes both ways of giving way, as either may have been used last.
  fadeAll(1);
  slideAway(0);
}

void ModeChoice::showTreasureState() {
  const int wait = treasureWait();
  _hub.ui.setVisible(MODE_PANEL_TAG[TREASURE_OPEN], wait == 0);
  _hub.ui.setVisible(MODE_PANEL_TAG[TREASURE_CLOSED], wait > 0);
  // A wait of 125 seconds reads "2:05".
  _hub.ui.setText(TAG_TREASURE_COUNTDOWN, fmt::format("{}:{:02}", wait / 60, wait % 60));
}

void ModeChoice::fadeAll(float share) {
  fade(_hub.ui.get(TAG_CARDS), share);
}

void ModeChoice::slideAway(float time) {
  for (const Card& card : CARDS) {
    const float gone = progress(time, card.delay, SLIDE_SECONDS);
    engine::Node* widget = _hub.ui.get(card.id);
    // A card travels 0.15 * 700 = 105 to the right, from 275 to 380.
    widget->setPositionX(CARD_X + gone * SLIDE_SECONDS * SLIDE_SPEED);
    fade(widget, 1 - gone);
  }
  // The fade above makes both treasure cards visible while their share is over 0, so the one that
  // does not apply must be hidden again afterwards.
  _hub.ui.setVisible(MODE_PANEL_TAG[treasureWait() > 0 ? TREASURE_OPEN : TREASURE_CLOSED], false);
}

}  // namespace mainmenu
