/*
 * Decides which competition rewards are due. The day's goals are claimed strictly in order, with
 * the count of claimed ones kept in the save, while the weekly reward is a plain lookup by rank.
 */
#include "menu/main/CompetitionRules.h"

#include "core/MyKTPlay.h"
#include "data/Competition.h"
#include "data/SaveData.h"

namespace mainmenu {
namespace {

struct RankBand {
  int lastRank;
  Payout reward;
};

// Must stay sorted by lastRank, since the first band that reaches the rank wins. Rank 4 passes
// over the first three bands and gets the 200 diamonds of the band ending at 20; rank 101 gets
// nothing.
constexpr std::array<RankBand, 6> WEEKLY_REWARDS{{{1, Payout::diamonds(1000)},
                                                  {2, Payout::diamonds(500)},
                                                  {3, Payout::diamonds(400)},
                                                  {20, Payout::diamonds(200)},
                                                  {50, Payout::diamonds(100)},
                                                  {100, Payout::gold(20000)}}};

}  // namespace

int goalOfToday(int tier) {
  return COMPETITION_TIER_GOAL[getWeekday()][tier];
}

bool isGoalClaimable(int tier) {
  return tier == SaveData::_topReward && tier >= 0 && tier < COMPETITION_TIER_COUNT &&
         MyKTPlay::_instance->own.score >= goalOfToday(tier);
}

bool claimGoal(int tier) {
  if (!isGoalClaimable(tier)) return false;
  SaveData::setGoldOffset(COMPETITION_TIER_REWARD[tier]);
  // Moves the count on, which makes this goal unclaimable and the next one eligible.
  SaveData::setTopReward(tier + 1);
  return true;
}

std::optional<Payout> rewardOfWeeklyRank(int rank) {
  if (rank < 1) return std::nullopt;
  for (const RankBand& band : WEEKLY_REWARDS) {
    if (rank <= band.lastRank) return band.reward;
  }
  return std::nullopt;
}

}  // namespace mainmenu
