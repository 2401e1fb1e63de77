/*
 * Computes which leaderboard rows are in view, first around the player's own row and then as the
 * list is dragged.
 */
#include "menu/main/BoardWindow.h"

#include <algorithm>

namespace mainmenu {

// Rank 10 of 50 is row 9, so the view starts at 8. Rank 50 is row 49, and the start is held at 50
// - 4 = 46. An unlisted player adds row 50, and the view starts at 47.
BoardWindow BoardWindow::around(int ownRank, int boardCount) {
  const bool isListed = ownRank > 0 && ownRank <= boardCount;
  const int rowCount = isListed ? boardCount : boardCount + 1;
  const int ownRow = isListed ? ownRank - 1 : boardCount;
  return {std::max(std::min(ownRow - 1, rowCount - ROWS_IN_VIEW), 0), rowCount};
}

void BoardWindow::drag(float upward) {
  offset += upward;
  for (; offset > ROW_HEIGHT; offset -= ROW_HEIGHT) ++firstRow;
  for (; offset < 0; offset += ROW_HEIGHT) --firstRow;
  // The end is expressed as one row earlier and moved up by a full row: of 50 rows, 45 with offset
  // 95 looks like 46 with 0, and the fifth widget needs no row beyond the last.
  if (firstRow >= rowCount - ROWS_IN_VIEW) {
    firstRow = rowCount - ROW_WIDGETS;
    offset = ROW_HEIGHT;
  }
  // Has to follow the check of the end, which makes `firstRow` negative when there are fewer than
  // five rows.
  if (firstRow < 0) {
    firstRow = 0;
    offset = 0;
  }
}

}  // namespace mainmenu
