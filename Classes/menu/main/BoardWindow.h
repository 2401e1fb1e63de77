#pragma once

namespace mainmenu {

// Which part of the leaderboard is in view. Four rows fit, and a fifth shows in between.
struct BoardWindow {
  static constexpr int ROWS_IN_VIEW = 4;
  static constexpr int ROW_WIDGETS = ROWS_IN_VIEW + 1;
  static constexpr float ROW_HEIGHT = 95;

  int firstRow = 0;
  int rowCount = 0;
  float offset = 0;  // by which the rows have moved up, at most one row

  // With the own row second, if the ends allow it. A player who is not on the board comes after it.
  static BoardWindow around(int ownRank, int boardCount);

  void drag(float upward);

  bool operator==(const BoardWindow&) const = default;
};

}  // namespace mainmenu
