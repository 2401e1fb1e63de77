#pragma once

inline constexpr int DRAW_SLOT_COUNT = 10;
inline constexpr int DRAW_PRIZE_TYPE_COUNT = 45;
inline constexpr int NO_PRIZE = -1;  // the code of an empty slot

// What lies in a slot of the lucky draw, and the one number that it is saved as.
struct PrizeCode {
  static constexpr int ITEM_UNIT = 256;

  int type = 0;
  int item = 0;  // the equipment, hero or pet, for the types that have one

  static constexpr PrizeCode unpack(int code) { return {code % ITEM_UNIT, code / ITEM_UNIT}; }
  constexpr int packed() const { return type + item * ITEM_UNIT; }
};
