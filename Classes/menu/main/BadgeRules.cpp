/*
 * Works out which badge the task, shop and equipment buttons deserve, without drawing anything.
 * Each scan returns as soon as it meets the strongest state and otherwise keeps the weaker one it
 * has seen.
 */
#include "menu/main/BadgeRules.h"

#include "data/DataCompute.h"
#include "data/Quests.h"
#include "menu/shop/Lineup.h"

namespace mainmenu {
namespace {

ShopBadge shopBadge(const Lineup& lineup, bool (&wasPrompted)(int)) {
  ShopBadge badge = ShopBadge::None;
  for (int character = 0; character < std::ssize(lineup.pieceNeed); ++character) {
    const bool isLocked = !lineup.isOwned(character);
    if (isLocked && character == 0) continue;  // no pieces lead to the first
    if (isLocked && lineup.hasAllPieces(character)) return ShopBadge::Unlockable;
    // A locked character already prompted for gives no hint any more. A full set of pieces is
    // tested before this, so it still counts as unlockable.
    if (isLocked && wasPrompted(character)) continue;
    if (lineup.deservesDot(character)) badge = ShopBadge::Hint;
  }
  return badge;
}

}  // namespace

TaskBadge taskBadge() {
  TaskBadge badge = TaskBadge::AllClaimed;
  for (int slot = 0; slot < DAILY_TASK_COUNT; ++slot) {
    const int progress = DataCompute::getTaskProgress(slot);
    if (progress == TASK_CLAIMABLE) return TaskBadge::Claimable;
    // A claimable task has already returned above, so zero or more here means one still in
    // progress; negative values leave the badge as it is.
    if (progress >= 0) badge = TaskBadge::Open;
  }
  return badge;
}

ShopBadge heroShopBadge() {
  return shopBadge(HEROES, DataCompute::isHeroPiecePrompted);
}

ShopBadge petShopBadge() {
  return shopBadge(PETS, DataCompute::isPetPiecePrompted);
}

bool hasNewEquipment() {
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) {
    if (DataCompute::isEquipNew(equip)) return true;
  }
  return false;
}

}  // namespace mainmenu
