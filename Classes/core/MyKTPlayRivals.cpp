// How a rival's hero and pet follow from the score and the rank.

#include <algorithm>
#include <span>

#include "core/MyKTPlay.h"
#include "data/Competition.h"
#include "data/Roster.h"

namespace {

// The odds of the heroes or of the pets, and what high scores and ranks shrink them to. The last
// hero and the last pet have none: they take what the others leave.
struct Odds {
  std::span<const float> weights;
  std::span<const float> scoreFactors;
  std::span<const float> rankFactors;
};

constexpr float RIVAL_HERO_WEIGHT[HERO_COUNT - 1] = {10, 20, 20, 20};
constexpr float RIVAL_HERO_SCORE_FACTOR[HERO_COUNT - 1] = {0.7f, 0.8f, 0.8f, 0.8f};
constexpr float RIVAL_HERO_RANK_FACTOR[HERO_COUNT - 1] = {0.5f, 0.6f, 0.6f, 0.6f};
constexpr Odds HERO_ODDS{RIVAL_HERO_WEIGHT, RIVAL_HERO_SCORE_FACTOR, RIVAL_HERO_RANK_FACTOR};

constexpr float RIVAL_PET_WEIGHT[PET_COUNT - 1] = {5, 5, 5, 5, 5, 5, 5};
constexpr float RIVAL_PET_SCORE_FACTOR[PET_COUNT - 1] = {0.5f, 0.6f, 0.9f, 0.6f, 0.9f, 0.6f, 0.9f};
constexpr float RIVAL_PET_RANK_FACTOR[PET_COUNT - 1] = {0.7f, 0.7f, 0.8f, 0.7f, 0.8f, 0.7f, 0.8f};
constexpr Odds PET_ODDS{RIVAL_PET_WEIGHT, RIVAL_PET_SCORE_FACTOR, RIVAL_PET_RANK_FACTOR};

constexpr HeroTable<int> RIVAL_HERO_MAX_LEVEL = HERO_MAX_LEVEL;
constexpr PetTable<int> RIVAL_PET_MAX_LEVEL = PET_MAX_LEVEL;

// The scores at which each reaches its top level.
constexpr HeroTable<int> RIVAL_HERO_LEVEL_SCORE = {200000, 300000, 400000, 300000, 400000};
constexpr PetTable<int> RIVAL_PET_LEVEL_SCORE = {200000, 250000, 300000, 300000,
                                                 300000, 300000, 300000, 300000};

// The day's three reward goals; a rival's score is measured against the first.
constexpr const auto& COMPETITION_TIER = COMPETITION_TIER_GOAL;

// Every day's first reward tier is worth this much, whatever the day measures.
constexpr int64_t FIRST_TIER_SCORE = 20000;

int64_t digitSum(int64_t number, int base) {
  return number == 0 ? 0 : number % base + digitSum(number / base, base);
}

// From 1 at a share of 0 to the factor at a share of 1.
float partOf(float factor, float share) {
  return (factor - 1) * share + 1;
}

float shapedWeight(const Odds& odds, int index, int64_t score, int rank) {
  constexpr float LOW = 50000, MIDDLE = 200000, HIGH = 500000;
  constexpr float RANKS_THAT_COUNT = 10;
  const auto byScore = [&](float from, float to) {
    return partOf(odds.scoreFactors[index], std::clamp((score - from) / (to - from), 0.0f, 1.0f));
  };
  const float byRank =
      partOf(odds.rankFactors[index], (RANKS_THAT_COUNT + 1 - rank) / RANKS_THAT_COUNT);
  return odds.weights[index] * byScore(LOW, MIDDLE) * byScore(MIDDLE, HIGH) * byRank;
}

int pick(const Odds& odds, int64_t seed, int64_t score, int rank) {
  int index = 0;
  for (; index < std::ssize(odds.weights); ++index) {
    const float weight = shapedWeight(odds, index, score, rank);
    if (seed < weight) break;
    seed = static_cast<int64_t>(seed - weight);
  }
  return index;
}

int levelFor(int64_t score, int topLevel, int topScore) {
  return static_cast<int>(std::min<int64_t>(topLevel, score * topLevel / topScore));
}

}  // namespace

void MyKTPlay::setHeroLv(PlayerData& row) const {
  const int64_t score = row.score * FIRST_TIER_SCORE / COMPETITION_TIER[getWeekday()][0];
  if (row.id < 0 || score == 0) return;

  const int hero = pick(HERO_ODDS, digitSum(score, 100) % 100, score, row.rank);
  const int pet = pick(PET_ODDS, digitSum(score, 10) * 13 % 100, score, row.rank);
  row.heroIndex = hero;
  row.heroLevel = levelFor(score, RIVAL_HERO_MAX_LEVEL[hero], RIVAL_HERO_LEVEL_SCORE[hero]);
  row.petIndex = pet;
  row.petLevel = levelFor(score, RIVAL_PET_MAX_LEVEL[pet], RIVAL_PET_LEVEL_SCORE[pet]);
}
