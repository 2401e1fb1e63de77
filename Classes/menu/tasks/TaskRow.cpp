/*
 * Puts the values of one task into the widgets of a list row. Rows are reused for other entries,
 * so `fill` sets texts, pictures and visibility anew each time, and nothing of the former entry
 * shows through.
 */
#include "menu/tasks/TaskRow.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/VqText.h"
#include "menu/shared/PayoutPopup.h"

using engine::ui::Layout;

namespace {

constexpr int CLAIMED_MARK = 11338;
constexpr int BUTTONS = 11362;
constexpr std::string_view TEXT_START = "Label_8_0";
constexpr std::string_view TEXT_REST = "Label_8_0_1";
constexpr std::string_view REWARD_ICON = "Image_13";
constexpr std::string_view REWARD_AMOUNT = "Label_14";
constexpr std::string_view BAR = "ProgressBar_5";
constexpr std::string_view COUNT = "Label_6";

constexpr int TEXT_START_LENGTH = 15;
constexpr float EMPTY_BAR_PERCENT = 2;

constexpr std::array TIER_FRAMES = {"ui_slot.png", "ui_slot_jade.png", "ui_slot_blue.png",
                                    "ui_slot_violet.png", "ui_slot_gold.png"};

// The rest follows on the same line, since the cut often falls inside a number.
void showText(const Layout& row, std::string_view text) {
  std::array<std::string, 2> pieces;
  const int count = vq::splitStr(text, TEXT_START_LENGTH, pieces.data(), pieces.size());
  row.setText(TEXT_START, pieces[0]);
  row.setText(TEXT_REST, pieces[1]);
  row.setVisible(TEXT_REST, count == 2);
  // Measured after the first label has its text, since its box depends on that.
  row.get(TEXT_REST)->setPositionX(row.get(TEXT_START)->getBoundingBox().maxX());
}

void showProgress(const Layout& row, int progress, int goal) {
  // Progress past the goal leaves the bar full, while the count still reads 12/10. The goal must
  // not be 0.
  const float share = std::min(static_cast<float>(progress) / static_cast<float>(goal), 1.f);
  // An empty bar keeps a sliver: 0 of 10 gives 2 percent, and 5 of 10 gives 2 + 0.5 * 98 = 51.
  row.setPercent(BAR, EMPTY_BAR_PERCENT + share * (100 - EMPTY_BAR_PERCENT));
  row.setText(COUNT, fmt::format("{}/{}", progress, goal));
}

}  // namespace

void TaskRow::fill(const Layout& row) const {
  // Claimed is asked first, so it wins when both flags are set.
  row.setImage("card", isClaimed     ? "ui_card_dim.png"
                       : isClaimable ? "ui_card_lit.png"
                                     : "ui_card.png");
  // An unchecked index: the tier must be 0 to 4.
  row.setImage("tier", TIER_FRAMES[tier]);
  row.setImage("emblem", emblem);
  showText(row, text);
  showProgress(row, progress, goal);
  row.setImage(REWARD_ICON, iconOf(payout));
  row.setText(REWARD_AMOUNT, fmt::format("x{}", payout.amount));
  row.setVisible(CLAIMED_MARK, isClaimed);
  row.setVisible(BUTTONS, !isClaimed);
  row.setVisible(CLAIM_BUTTON, isClaimable);
}
