#pragma once

#include <array>
#include <string>

#include "data/Equipment.h"
#include "data/PrizeCode.h"

// What each type of prize of the lucky draw is, and how it is paid out.

enum PrizeKind : int {
  PRIZE_GOLD,
  PRIZE_SPEED_START,
  PRIZE_DEATH_SPRINT,
  PRIZE_SHIELD,
  PRIZE_TICKET,
  PRIZE_EQUIP,
  PRIZE_SUPER_FLIGHT,
  PRIZE_SUPER_LADDER,
  PRIZE_DIAMOND,
  PRIZE_HERO_PIECE_SECOND,
  PRIZE_PET_PIECE_SECOND,
  PRIZE_HERO_PIECE_FIRST,
  PRIZE_PET_PIECE_FIRST,
  PRIZE_HERO_PIECE_TOP,
  PRIZE_PET_PIECE_TOP,
  PRIZE_KIND_COUNT
};

struct PrizeType {
  PrizeKind kind;
  int weight;
  int amount;  // for equipment, the grade: 0 second, 1 first, 2 top
};

extern const std::array<PrizeType, DRAW_PRIZE_TYPE_COUNT> DRAW_PRIZE_TABLE;

inline constexpr int FIRST_HIGH_TIER_TYPE = 31;
inline constexpr int LESSON_PRIZE = PrizeCode{29, LESSON_EQUIP}.packed();
inline constexpr int FIFTH_DRAW_PRIZE = PrizeCode{44, 13}.packed();

constexpr bool isHighTier(int code) {
  return PrizeCode::unpack(code).type >= FIRST_HIGH_TIER_TYPE;
}

// A picture's frame, and the scale at which it fits a slot.
struct PrizeIcon {
  std::string frame;
  float scale;
};

// One prize, spelled out.
struct Prize {
  PrizeKind kind;
  int amount;
  int item = 0;  // the equipment, hero or pet

  // Of a code whose type exists.
  static Prize of(int code);

  bool isHeroPiece() const { return kind >= PRIZE_HERO_PIECE_SECOND && kind % 2 == 1; }
  bool isPetPiece() const { return kind >= PRIZE_HERO_PIECE_SECOND && kind % 2 == 0; }

  std::string text() const;
  PrizeIcon icon() const;
  void grant() const;
};
