// The events tab of the growth tasks.

#include <fmt/core.h>

#include <algorithm>

#include "core/eff.h"
#include "core/gamemenu.h"
#include "menu/events/EventRules.h"
#include "menu/events/MyEvent.h"
#include "menu/shared/PayoutPopup.h"
#include "menu/tasks/Emblems.h"

using engine::ui::Layout;
using namespace gamemenu;

namespace {

// The row is added to the first two.
enum Action { GO = 0, CLAIM = GROW_GROUP_SIZE, CLAIM_FINAL = 2 * GROW_GROUP_SIZE };

// The count and the two final widgets are looked up in `_ui`, not in the tab's panel.
constexpr int CLAIMED_COUNT = 81111;
constexpr int FINAL_BUTTON = 60195;
constexpr int FINAL_NOT_YET = 60196;

// A row's widgets are numbered.
constexpr std::string_view ROW = "row_";
constexpr std::string_view EMBLEM = "emblem_";
constexpr std::string_view DESCRIPTION = "Label_18_";
constexpr std::string_view GOLD_ICON = "Image_40_";
constexpr std::string_view DIAMOND_ICON = "Image_41_";  // from 1
constexpr std::string_view AMOUNT = "Label_22_";        // from 3
constexpr std::string_view COUNTS = "AtlasLabel_32_";   // progress and target in turn
constexpr std::string_view BAR = "ProgressBar_18_";
constexpr std::string_view CLAIMED_MARK = "Image_61_";
constexpr std::string_view GO_BUTTON = "Button_46_";
constexpr std::string_view CLAIM_BUTTON = "Button_56_";

std::string nth(std::string_view prefix, int number) {
  return fmt::format("{}{}", prefix, number);
}

// `row` and `task` must describe the same entry of the current group: the text, target and payout
// come from `task`, but the progress is asked for by `row`.
void showTask(const Layout& panel, int row, GrowKind task) {
  const auto& [text, target, payout] = growth::TASKS[task];
  panel.setImage(nth(EMBLEM, row), emblemOf(task));
  panel.setText(nth(DESCRIPTION, row), text);
  panel.setVisible(nth(GOLD_ICON, row), payout.kind == Payout::GOLD);
  // The icon numbers start at 1 and the amount labels at 3, so row 0 uses "Image_41_1" and
  // "Label_22_3".
  panel.setVisible(nth(DIAMOND_ICON, row + 1), payout.kind == Payout::DIAMONDS);
  panel.setText(nth(AMOUNT, row + 3), payout.amount);

  const int progress = growth::getGrowTaskProgress(row);
  // Clamping keeps the bar within 0 to 100 when progress overshoots, while the counter below still
  // prints the real number. The division drops the fraction: 7 of 30 gives 700 / 30 = 23. Every
  // target in `TASKS` must stay above zero.
  const int percent = std::clamp(progress, 0, target) * 100 / target;
  // Each row owns two consecutive counters: row 2 has 4 for the progress and 5 for the target.
  panel.setText(nth(COUNTS, 2 * row), progress);
  panel.setText(nth(COUNTS, 2 * row + 1), target);
  panel.setPercent(nth(BAR, row), static_cast<float>(percent));

  const bool isClaimed = growth::isGrowTaskRewardGet(task);
  const bool isDue = growth::isDue(task);
  panel.setVisible(nth(CLAIMED_MARK, row), isClaimed);
  panel.setVisible(nth(GO_BUTTON, row), !isClaimed && !isDue);
  panel.setVisible(nth(CLAIM_BUTTON, row), isDue);
  // The effect is set whether or not the reward is due; the visibility of the button decides if it
  // is seen.
  eff::setReceiveButtonEffectA(panel.get(nth(CLAIM_BUTTON, row)));
}

// The events screen lies on the main menu. Merely replacing it would stack the menu up twice.
void leaveFor(MenuType mainMenu) {
  // The pop has to come first, so that the replacement acts on the menu underneath and not on the
  // events screen.
  popScene();
  replaceScene(mainMenu);
}

// A fresh main menu is put in place before the push, so the new screen has the menu beneath it.
void leaveForPushed(MenuType screen) {
  leaveFor(MENU_MAIN);
  pushScene(screen);
}

void leaveForOverlay(MenuType screen) {
  leaveFor(MENU_MAIN);
  // The overlay is attached to the main menu scene, so `leaveFor` must already have set that menu
  // up when `findScene` looks for it.
  showOverlay(findScene(MENU_MAIN), screen, {}, MENU_OVERLAY);
}

}  // namespace

void MyEvent::initGrowthTask() {
  bindAction(_ui.get(FINAL_BUTTON), CLAIM_FINAL);
  const Layout panel = layoutOf(TAB_GROWTH_TASK);
  for (int row = 0; row < GROW_GROUP_SIZE; ++row) {
    // Buttons are bound to rows, not tasks, because the group behind the rows changes as tasks are
    // claimed. `runGrowthTask` works out the task at the time of the press.
    bindAction(panel.get(nth(GO_BUTTON, row)), GO + row);
    bindAction(panel.get(nth(CLAIM_BUTTON, row)), CLAIM + row);
  }
}

void MyEvent::reloadGrowthTask() {
  _ui.setText(CLAIMED_COUNT, fmt::format("{}/{}", growth::claimedCount(), growth::TASK_COUNT));
  _ui.setVisible(FINAL_BUTTON, growth::isFinalDue());
  _ui.setVisible(FINAL_NOT_YET, !growth::isFinalDue());

  const Layout panel = layoutOf(TAB_GROWTH_TASK);
  // Once every task is claimed there is no current group. The last one then stays on show until
  // the final reward is claimed, which closes the tab.
  const int group = growth::getCurrentGrowTaskGroup().value_or(GROW_GROUP_COUNT - 1);
  for (int row = 0; row < GROW_GROUP_SIZE; ++row) {
    const std::optional<GrowKind> task = growth::taskAt(group, row);
    // The last group is one task short, so its third row is hidden whole and `showTask` is not
    // called for it.
    panel.setVisible(nth(ROW, row), task.has_value());
    if (task) showTask(panel, row, *task);
  }
}

// The final reward is handled before the group is looked up. With every task claimed there is no
// group, and the return below would swallow the press.
void MyEvent::runGrowthTask() {
  const int action = takeAction();
  if (action == NO_ACTION) return;
  if (action == CLAIM_FINAL) return claimFinalGrowthReward();

  const std::optional<int> group = growth::getCurrentGrowTaskGroup();
  if (!group) return;
  // The remainder gives the row and the comparison below the kind of button. With groups of three,
  // action 4 is row 1 and at least `CLAIM`, so it claims the second task.
  const std::optional<GrowKind> task = growth::taskAt(*group, action % GROW_GROUP_SIZE);
  if (!task) return;
  if (action >= CLAIM) return claimGrowthTask(*task);
  goToGrowthTask(*task);
}

// The claim may complete the group, so the whole panel is reloaded and not just the row. The
// payout is looked up by task, which stays right even if the rows have moved on.
void MyEvent::claimGrowthTask(GrowKind task) {
  if (!growth::claim(task)) return;
  showPayout(this, growth::TASKS[task].payout);
  reloadGrowthTask();
  reloadReceiveIcon();
}

// This claim closes the growth tab, so the screen moves to another tab instead of reloading this
// one.
void MyEvent::claimFinalGrowthReward() {
  if (!growth::claimFinal()) return;
  showPayout(this, growth::FINAL_PAYOUT, "*");
  showFirstOpenTab();
}

void MyEvent::goToGrowthTask(GrowKind task) {
  switch (task) {
    case GROW_CLASSIC_RUNS:
    case GROW_FEVERS:
    case GROW_ITEMS_USED: return leaveFor(MENU_MAIN_READY_CLASSIC);
    case GROW_EXTREME_RUNS:
    case GROW_EXTREME_SECONDS:
    case GROW_SPEED_ITEMS: return leaveFor(MENU_MAIN_READY_EXTREME);
    case GROW_HERO_LEVEL_UPS: return leaveForPushed(MENU_SHOP_HERO);
    case GROW_PET_LEVEL_UPS: return leaveForPushed(MENU_SHOP_PET);
    case GROW_EQUIP_LEVEL_UPS: return leaveForPushed(MENU_EQUIP);
    case GROW_COMPETITION_RUNS: return leaveFor(MENU_MAIN_COMPETITION);
    case GROW_DAILY_TASKS_CLAIMED: return leaveForOverlay(MENU_QUEST);
    case GROW_ACHIEVEMENTS_CLAIMED: return leaveForOverlay(MENU_ACHIEVEMENT);
    case GROW_DRAWS: return leaveForOverlay(MENU_DRAW);
    // This task is served on the same screen. `update` looks at `_tabRequest` right after the
    // panel's run, so the switch happens in the same frame; if the box tab is closed,
    // `reloadEvent` leaves the current panel showing.
    case GROW_EQUIPS_OBTAINED: _tabRequest = TAB_EQUIP_BOX;
  }
}
