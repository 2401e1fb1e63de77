#pragma once

// What waits for the player behind the main menu's buttons.
namespace mainmenu {

enum class TaskBadge { AllClaimed, Open, Claimable };

enum class ShopBadge {
  None,
  Hint,       // some levels are affordable, or most of someone's pieces are gathered
  Unlockable  // all of someone's pieces are
};

TaskBadge taskBadge();
ShopBadge heroShopBadge();
ShopBadge petShopBadge();
bool hasNewEquipment();

}  // namespace mainmenu
