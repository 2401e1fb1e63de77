#pragma once

#include <optional>

#include "menu/shared/Payout.h"

// What the competition pays: for the day's goals, and for last week's rank.
namespace mainmenu {

// The result that today's goal 0, 1 or 2 asks for.
int goalOfToday(int tier);

// Whether the goal is the next to be claimed, and is met.
bool isGoalClaimable(int tier);

// Pays the goal if it is claimable, and answers whether it was.
bool claimGoal(int tier);

std::optional<Payout> rewardOfWeeklyRank(int rank);

}  // namespace mainmenu
