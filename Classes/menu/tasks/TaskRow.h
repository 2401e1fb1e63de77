#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Layout.h"
#include "menu/shared/Payout.h"

// What a row shows, of a daily task or of an achievement alike (shared/ui/task_row.json).
struct TaskRow {
  static constexpr int CLAIM_BUTTON = 11373;

  std::string_view text;
  std::string emblem;
  int tier = 0;  // colours the emblem's frame
  Payout payout;
  int progress = 0;
  int goal = 1;
  bool isClaimable = false;
  bool isClaimed = false;

  void fill(const engine::ui::Layout& row) const;
};
