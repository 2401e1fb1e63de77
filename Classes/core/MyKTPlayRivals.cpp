// How a rival's hero and pet follow from the score and the rank.

#include <algorithm>
#include <span>

#include "core/MyKTPlay.h"
#include "data/Competition.h"
#include "data/Roster.h"

namespace {

// The odds of one hero or pet, and what high scores and ranks shrink them to. The last hero and the
// last pet have none: they take what the others leave.
struct Odds {
  float weight;
  float scoreFactor;
  float rankFactor;
};

constexpr std::array<Odds, HERO_COUNT - 1> RIVAL_HERO_ODDS = {
    {{10, 0.7f, 0.5f}, {20, 0.8f, 0.6f}, {20, 0.8f, 0.6f}, {20, 0.8f, 0.6f}}};
constexpr std::array<Odds, PET_COUNT - 1> RIVAL_PET_ODDS = {{{5, 0.5f, 0.7f},
                                                             {5, 0.6f, 0.7f},
                                                             {5, 0.9f, 0.8f},
                                                             {5, 0.6f, 0.7f},
                                                             {5, 0.9f, 0.8f},
                                                             {5, 0.6f, 0.7f},
                                                             {5, 0.9f, 0.8f}}};

// The scores at which each reaches its top level.
constexpr HeroTable<int> RIVAL_HERO_LEVEL_SCORE = {200000, 300000, 400000, 300000, 400000};
constexpr PetTable<int> RIVAL_PET_LEVEL_SCORE = {200000, 250000, 300000, 300000,
                                                 300000, 300000, 300000, 300000};

// Every day's first reward tier is worth this much, whatever the day measures.
constexpr int64_t FIRST_TIER_SCORE = 20000;

int64_t digitSum(int64_t number, int base) {
  return number == 0 ? 0 : number % base + digitSum(number / base, base);
}

// From 1 at a share of 0 to the factor at a share of 1.
float partOf(float factor, float share) {
  return (factor - 1) * share + 1;
}

float shapedWeight(const Odds& odds, int64_t score, int rank) {
  constexpr float LOW = 50000, MIDDLE = 200000, HIGH = 500000;
  const auto byScore = [&](float from, float to) {
    return partOf(odds.scoreFactor, std::clamp((score - from) / (to - from), 0.0f, 1.0f));
  };
  const float byRank = partOf(odds.rankFactor, (11.0f - rank) / 10);
  return odds.weight * byScore(LOW, MIDDLE) * byScore(MIDDLE, HIGH) * byRank;
}

int pick(std::span<const Odds> choices, int64_t seed, int64_t score, int rank) {
  int index = 0;
  for (const Odds& odds : choices) {
    const float weight = shapedWeight(odds, score, rank);
    if (seed < weight) break;
    seed = static_cast<int64_t>(seed - weight);
    ++index;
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

  const int hero = pick(RIVAL_HERO_ODDS, digitSum(score, 100) % 100, score, row.rank);
  const int pet = pick(RIVAL_PET_ODDS, digitSum(score, 10) * 13 % 100, score, row.rank);
  row.heroIndex = hero;
  row.heroLevel = levelFor(score, HERO_MAX_LEVEL[hero], RIVAL_HERO_LEVEL_SCORE[hero]);
  row.petIndex = pet;
  row.petLevel = levelFor(score, PET_MAX_LEVEL[pet], RIVAL_PET_LEVEL_SCORE[pet]);
}
