#pragma once

#include "core/MyKTPlay.h"
#include "engine/ui/Layout.h"
#include "game/result/RunResult.h"

// The widgets of the result scene. `GameEnd` says what they show, and when.
class ResultView {
 public:
  static constexpr int TAG_BACK = 14689;
  static constexpr int TAG_SKIP = 17115;
  static constexpr int TAG_MENU = 15774;

  // Loads the layout and dresses it for the run, with every tally at 0.
  void load(const RunResult& run);
  const engine::ui::Layout& layout() const { return _ui; }

  void showScore(int score) const;
  void showBest(int score) const;
  void showDistance(int metres) const;
  void showPoints(int points) const;
  void showWinnings(int gold, int diamonds, int tickets) const;
  void showBonuses(const EndParameters& params, float scale) const;
  void showNewRecord(float scale) const;
  void showPieces(const EndParameters& params) const;

  // Puts the player's row above the rival's, whose rank it has taken.
  void showRankUp(int rank, int score, const PlayerData& rival) const;

  // One frame of the two rows' slide apart, if they are shown.
  void slideRankUpRows() const;

 private:
  void showRunners(int hero) const;
  void showMode(const RunResult& run) const;

  engine::ui::Layout _ui;
  int _scoreTag = 0;
};
