/*
 * Redraws all badges of the main menu in one pass, from the rules and the saved data as they stand
 * at the call. Nothing is remembered here between calls, so the function must be called again
 * whenever something has been claimed or earned.
 */
#include "menu/main/Badges.h"

#include "data/SaveData.h"
#include "engine/anim/Armature.h"
#include "menu/events/MyEvent.h"
#include "menu/main/BadgeRules.h"
#include "menu/main/CompetitionRules.h"
#include "menu/tasks/AchievementRules.h"

using engine::ui::Layout;

namespace mainmenu {
namespace {

constexpr const char* TASKS = "questArmature";
constexpr const char* HERO_UNLOCKABLE = "heroUnlockArmature";
constexpr const char* PET_UNLOCKABLE = "petUnlockArmature";
constexpr int TAG_HERO_HINT = 20066;
constexpr int TAG_PET_HINT = 20068;
constexpr int TAG_ACHIEVEMENTS = 20075;
constexpr int TAG_EQUIPMENT = 47920;
constexpr int TAG_EVENTS = 48421;
constexpr int TAG_TICKET = 45542;
constexpr int TAG_COMPETITION = 20064;
constexpr int TAG_GOALS = 48156;

void showTaskBadge(const Layout& ui, TaskBadge badge) {
  auto* mark = ui.get<engine::Armature>(TASKS);
  const std::string_view movement = badge == TaskBadge::Claimable ? "wancheng" : "quest";
  mark->setVisible(badge != TaskBadge::AllClaimed);
  // Played only when the movement differs, because playing it again at every reload would restart
  // the animation from its beginning.
  if (mark->currentMovement() != movement) mark->play(movement);
}

// At most one of the two marks shows, and `None` hides both. The unlockable mark is found by name,
// the hint by its number.
void showShopBadge(const Layout& ui, ShopBadge badge, const char* unlockable, int hint) {
  ui.setVisible(unlockable, badge == ShopBadge::Unlockable);
  ui.setVisible(hint, badge == ShopBadge::Hint);
}

}  // namespace

void reloadReceiveIcon(const Layout& ui) {
  showTaskBadge(ui, taskBadge());
  ui.setVisible(TAG_ACHIEVEMENTS, achievements::isAnyDue());
  showShopBadge(ui, heroShopBadge(), HERO_UNLOCKABLE, TAG_HERO_HINT);
  showShopBadge(ui, petShopBadge(), PET_UNLOCKABLE, TAG_PET_HINT);
  ui.setVisible(TAG_EQUIPMENT, hasNewEquipment());
  ui.setVisible(TAG_EVENTS, MyEvent::isShowReceiveIcon());
  ui.setVisible(TAG_TICKET, SaveData::_ticket > 0);
  // One answer drives two widgets, so the competition and goals marks always agree.
  const bool hasGoal = isGoalClaimable(SaveData::_topReward);
  ui.setVisible(TAG_COMPETITION, hasGoal);
  ui.setVisible(TAG_GOALS, hasGoal);
}

}  // namespace mainmenu
