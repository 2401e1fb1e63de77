/*
 * Shows the achievement list and pays for claimed levels. The rows are drawn from _datas, a
 * snapshot taken by reloadDatas; the list hands back only an index into it. A tap on a claim
 * button leaves that index in _claimRow, and the next update carries out the claim, shows the
 * payout and takes a new snapshot.
 */
#include "menu/tasks/MyAchievement.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/bindButton.h"
#include "menu/shared/PayoutPopup.h"
#include "menu/tasks/Emblems.h"
#include "menu/tasks/TaskRow.h"

using engine::ui::Layout;

namespace {

constexpr int CLOSE_BUTTON = 15866;
constexpr std::string_view CLAIMED_COUNT = "Label_10_1";
constexpr std::string_view CLAIMED_BAR = "claimedBar";

constexpr TaskList::Shape LIST{.rowLayout = "ui/s_kuang.json",
                               .dragArea = 11322,
                               .window = ACHIEVEMENT_LIST_SIZE,
                               .centre = ACHIEVEMENT_LIST_CENTRE,
                               .rowX = -392.5f,
                               .visibleLength = 448,
                               .thumbTopY = 451,
                               .thumbBottomY = 117};

void reloadAchievement(const achievements::AchievementData& entry, const Layout& row) {
  const bool isReached = entry.progress >= entry.goal();
  TaskRow{.text = entry.text(),
          .emblem = emblemOf(entry.type),
          .tier = entry.level,
          .payout = entry.payout(),
          .progress = entry.progress,
          .goal = entry.goal(),
          .isClaimable = isReached && !entry.isComplete,
          .isClaimed = entry.isComplete}
      .fill(row);
  // Depends on reaching the goal alone, so a level that waits to be claimed is no longer shown as
  // under way.
  row.setVisible("underWay", !isReached);
  for (int level = 0; level < ACHIEVEMENT_MAX_TIERS; ++level) {
    const std::string star = fmt::format("star_{}", level);
    // Earlier levels must have been claimed for this one to be listed, so their stars are filled.
    // For level 1, star 0 is filled in any case and star 1 only once the goal is reached.
    const bool isEarned = level < entry.level || (level == entry.level && isReached);
    // The row has stars for the longest achievement; those beyond this one's levels are hidden.
    row.setVisible(star, level < ACHIEVEMENT_TYPE_COUNT[entry.type]);
    row.setImage(star, isEarned ? "ui_star.png" : "ui_star_empty.png");
  }
}

}  // namespace

bool MyAchievement::init() {
  if (!SubScreen::init()) return false;
  _ui = Layout::load("ui/success.json");
  addChild(_ui.root(), 0, "ui");
  bindButton(_ui.get(CLOSE_BUTTON), [this] { closeOverlay(); });
  _list.init(_ui, LIST,
             [this](const Layout& row, int entry) { reloadAchievement(_datas.at(entry), row); });
  _list.bindRowButton(TaskRow::CLAIM_BUTTON, [this](int entry) { _claimRow = entry; });
  return true;
}

void MyAchievement::reinit(int menuType, std::function<void()> callback) {
  SubScreen::reinit(menuType, std::move(callback));
  // A tap left over from the last visit would be an index into an older snapshot.
  _claimRow.reset();
  _list.rewind();
  reloadDatas();
  scheduleUpdate();
}

void MyAchievement::update(float /*dt*/) {
  _list.update();
  // The index is taken out before it is used, so one tap claims once. Working from here also means
  // the rows are not reloaded inside the handler of one of their own buttons.
  if (const std::optional<int> entry = std::exchange(_claimRow, {})) claim(_datas.at(*entry));
}

void MyAchievement::reloadDatas() {
  // The snapshot must be replaced before the list reloads, because the row callback reads from it.
  _datas = achievements::list();
  const auto claimed = std::ranges::count_if(_datas, &AchievementData::isComplete);
  const int total = achievements::achievementTotal();
  _ui.setText(CLAIMED_COUNT, fmt::format("{}/{}", claimed, total));
  // The bar takes a percentage: 5 claimed of 20 gives 25.
  _ui.setPercent(CLAIMED_BAR, 100 * static_cast<float>(claimed) / static_cast<float>(total));
  _list.reload(static_cast<int>(_datas.size()));
}

// The entry is a reference into _datas, which reloadDatas replaces, so it must not be used after
// that call.
void MyAchievement::claim(const AchievementData& entry) {
  if (!achievements::claim(entry)) return;
  showPayout(this, entry.payout(), "");
  reloadDatas();
}
