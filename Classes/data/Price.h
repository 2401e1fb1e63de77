#pragma once

enum Currency : int { CURRENCY_GOLD, CURRENCY_DIAMOND };

struct Price {
  Currency currency = CURRENCY_GOLD;
  float amount = 0;

  static constexpr Price gold(float amount) { return {CURRENCY_GOLD, amount}; }
  static constexpr Price diamonds(float amount) { return {CURRENCY_DIAMOND, amount}; }

  constexpr bool operator==(const Price&) const = default;
};
