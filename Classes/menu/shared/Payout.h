#pragma once

#include "data/Price.h"

// What a task or an event pays.
struct Payout {
  enum Kind { GOLD, DIAMONDS, TICKETS, FOX_PIECES };

  Kind kind = GOLD;
  int amount = 0;

  static constexpr Payout gold(int amount) { return {GOLD, amount}; }
  static constexpr Payout diamonds(int amount) { return {DIAMONDS, amount}; }
  static constexpr Payout tickets(int amount) { return {TICKETS, amount}; }
  static constexpr Payout foxPieces(int amount) { return {FOX_PIECES, amount}; }
  static constexpr Payout of(Currency currency, int amount) {
    return currency == CURRENCY_GOLD ? gold(amount) : diamonds(amount);
  }

  // Adds it to the save.
  void grant() const;
};
