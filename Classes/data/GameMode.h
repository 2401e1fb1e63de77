#pragma once

enum e_gameMode : int {
  MODE_CLASSIC,
  MODE_EXTREME,
  MODE_BONUS,  // the treasure run
  MODE_TUTORIAL,
  MODE_COMPETITION
};

// Seconds between two treasure runs, and how many of them owning the jade dragon takes off.
inline constexpr int BONUS_MODE_TIME = 1200;
inline constexpr int BONUS_MODE_TIME_SKILL_ADDITION = 300;
