#pragma once

// What may be done only so often in a day. The counts live in the store alone, as "count0" and on.
namespace dailycap {

enum Use { DRAW_REFRESH, DRAW, EVENT_BOX_A, EVENT_BOX_B, SHOP_BOX_A, SHOP_BOX_B, USE_COUNT };

inline constexpr int USES_PER_DAY = 20;

int usesToday(Use use);
inline bool isUsedUp(Use use) {
  return usesToday(use) >= USES_PER_DAY;
}

void count(Use use);
void resetAll();

}  // namespace dailycap
