#pragma once

#include "data/Quests.h"
#include "menu/shared/Payout.h"

// The order of the day's tasks, and their payment.
namespace quests {

struct s_questInfo {
  int slot = 0;
  int type = 0;
  int progress = 0;

  static s_questInfo inSlot(int slot);
  const QuestProperty& property() const { return QUEST_PROPERTY[type]; }

  // As listed, without the pet's bonus.
  Payout payout() const { return Payout::of(property().rewardCurrency, property().reward); }
};

// Claimable tasks, then those under way from the furthest along, then claimed ones; else by slot.
bool taskSlotBefore(const s_questInfo& a, const s_questInfo& b);

// Rewrites the stored slots in that order.
void resetTaskOrder();

// Owning the mouse makes every task pay half as much again.
bool hasPetBonus();

// Pays for a slot that is claimable, and answers whether it was.
bool claim(int slot);

}  // namespace quests
