#pragma once

#include <optional>

#include "data/GameMode.h"
#include "data/LocalTime.h"
#include "game/result/EndParameters.h"

// What a finished run is worth, and how it is entered in the save. It shows nothing.
struct RunResult {
  static constexpr int POINTS_PER_METRE = 12;

  // What the competition ranks on a day.
  enum class Goal { Score, Distance, AirJumps, Blocks };

  // What the commit has made of the score.
  struct Verdict {
    int score = 0;  // 0 if it was implausible, and no more than the mode's cap
    bool isRecord = false;
  };

  // Outside the competition the goal is always the score.
  Goal goal() const;

  // With all bonuses. On a day with another goal, the competition's value.
  int score() const;
  int gold() const;
  int diamonds() const;

  // The mode's best score as it stands; in the competition, today's.
  int best() const;

  // The index of the best row of the competition's board that the score has just passed.
  std::optional<int> overtakenRow() const;

  // Saves the records, reports the progress and pays the winnings. Once for each run.
  Verdict commit() const;

  EndParameters params;
  e_gameMode mode = MODE_CLASSIC;
  Weekday weekday = getWeekday();
};
