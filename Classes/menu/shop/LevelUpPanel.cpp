/*
 * Fills the level-up panel with a character's present values and, below the top level, with the
 * price and gains of the next one. Widget numbers come from the panel's own data, so one routine
 * serves different layouts, and lookups stay inside the panel's root. Every call rewrites
 * visibility as well as text, since the same panel is reused for each character.
 */
#include "menu/shop/LevelUpPanel.h"

#include <fmt/format.h>

#include "data/Numbers.h"

using engine::ui::Layout;
using enum DataCompute::ParameterType;

namespace {

constexpr auto PORTRAIT_PREFIX = "Image_45_";

// Must keep the order of the panel's bars and values, because one index runs through all three.
constexpr std::array ABILITIES = {PARAM_MAGNET_TIME, PARAM_SPRINT_TIME, PARAM_GIANT_TIME,
                                  PARAM_FLY_COIN_RATE};
constexpr std::array BONUSES = {PARAM_SCORE_BONUS, PARAM_GOLD_BONUS};

// The abilities take turns, level by level.
constexpr std::array NEXT_ABILITY_TEXT = {"飞币概率增加", "冲刺时间增加", "巨人时间增加",
                                          "磁铁时间增加"};

std::string percentText(float fraction) {
  return floatToText(fraction * 100) + "%";
}

void showValues(const LevelUpPanel& panel, const Layout& ui, const Lineup& lineup, int character) {
  const int level = lineup.level(character);
  for (size_t i = 0; i < ABILITIES.size(); ++i) {
    const float value = lineup.parameter(character, level, ABILITIES[i]);
    const bool isChance = ABILITIES[i] == PARAM_FLY_COIN_RATE;
    const std::string text = isChance ? percentText(value) : floatToText(value) + "s";
    // Measured against the lineup's maximum for that ability: 6 of 8 fills 75 percent.
    ui.setPercent(panel.bars[i], value * 100 / lineup.maxParameter(ABILITIES[i]));
    ui.setText(panel.values[i], fmt::format("{}{}", panel.valuePrefix, text));
  }
  for (size_t i = 0; i < BONUSES.size(); ++i) {
    const float percent = lineup.parameter(character, level, BONUSES[i]) * 100;
    // The cast cuts the fraction off, so adding 0.5 first rounds to the nearest: 12.6 becomes 13,
    // or 12 without it.
    const int whole = static_cast<int>(panel.roundsBonuses ? percent + 0.5f : percent);
    ui.setText(panel.bonuses[i], fmt::format("{}{}%", panel.valuePrefix, whole));
  }
}

void showNextLevel(const LevelUpPanel& panel, const Layout& ui, const Lineup& lineup,
                   int character) {
  const Price price = lineup.cost(character);
  const bool inGold = price.currency == CURRENCY_GOLD;
  ui.setVisible(panel.payGold.button, inGold);
  ui.setVisible(panel.payDiamonds.button, !inGold);
  // Only the visible button's price is written; the hidden one keeps its old text.
  ui.setText((inGold ? panel.payGold : panel.payDiamonds).price, floatToText(price.amount));

  const int level = lineup.level(character);
  for (size_t i = 0; i < BONUSES.size(); ++i) {
    // Asks for the level after the present one, which is why show() skips this function at the
    // top.
    const float bonus = lineup.parameter(character, level + 1, BONUSES[i]);
    ui.setText(panel.nextBonuses[i], "+" + percentText(bonus));
  }
  // The four texts repeat: level 5 gives 5 % 4 = 1, the sprint time.
  ui.setText(panel.nextAbility, NEXT_ABILITY_TEXT[level % NEXT_ABILITY_TEXT.size()]);
  const std::string milestone = lineup.milestone(character);
  // An empty text means that no milestone lies ahead, and its widget is hidden.
  ui.setVisible(panel.milestone, !milestone.empty());
  ui.setText(panel.milestone, milestone);
}

}  // namespace

void LevelUpPanel::show(const Layout& shop, const Lineup& lineup, int character) const {
  const Layout ui = shop.sub(root);
  ui.root()->setVisible(true);
  showValues(*this, ui, lineup, character);

  ui.setText(level, lineup.level(character) + 1);
  ui.setText(name, lineup.name[character]);
  showOnlyPortrait(ui, PORTRAIT_PREFIX, lineup, character);
  // Goes through all the marks, so that the one from the character shown before is cleared.
  for (int rank = 0; rank < std::ssize(gradeMarks); ++rank)
    ui.setVisible(gradeMarks[rank], rank == lineup.gradeRank(character));

  const bool isAtTop = lineup.isAtTop(character);
  ui.setVisible(topMark, isAtTop);
  for (const int part : nextLevelParts) ui.setVisible(part, !isAtTop);
  if (!isAtTop) showNextLevel(*this, ui, lineup, character);
}

void showOnlyPortrait(const Layout& panel, std::string_view prefix, const Lineup& lineup,
                      int character) {
  // Runs over the whole name table and not just the offered characters, so portraits of those not
  // on offer are hidden too.
  for (int other = 0; other < std::ssize(lineup.name); ++other)
    panel.setVisible(fmt::format("{}{}", prefix, other), other == character);
}
