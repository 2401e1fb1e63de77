#pragma once

#include <array>

// What a run hands to the result scene. Amounts are as they were picked up, without bonuses.
struct EndParameters {
  // An entry of `pieces` is 0 for none, or one of these plus the index of the hero or pet.
  static constexpr int HERO_PIECE = 100;
  static constexpr int PET_PIECE = 200;

  int distance = 0;     // metres
  int performance = 0;  // points
  int gold = 0;
  int diamond = 0;
  int ticket = 0;
  bool scoreBoostUsed = false;
  float scoreBonus = 0;  // 0.1 adds a tenth
  float goldBonus = 0;
  float diamondBonus = 0;
  int hero = 0;
  bool boostedRun = false;  // bought sprints make a higher score plausible
  float playTime = 0;       // seconds
  std::array<int, 5> pieces{};
  int competitionValue = 0;  // what the competition ranks on days when that is not the score
};
