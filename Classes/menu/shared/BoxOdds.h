#pragma once

#include <vector>

#include "data/Price.h"

// What the two equipment boxes cost and give. The item shop and the events screen both sell them.
namespace equipbox {

enum Box { BOX_A, BOX_B };

// A prize is the id of a piece of equipment, or one of these.
inline constexpr int NO_PRIZE = -1;
inline constexpr int GOLD_PRIZE = -2;

constexpr Price priceOf(Box box) {
  return Price::diamonds(box == BOX_A ? 388 : 158);
}

// The pieces that the boxes can still give, by grade, each in ascending id.
struct Stock {
  std::vector<int> top{};
  std::vector<int> first{};
  std::vector<int> second{};

  // The box pieces that the player does not own.
  static Stock left();

  // Box A holds no second-grade pieces, so it runs out before box B.
  bool isSoldOut(Box box) const;

  // Of a box that is not sold out. A gives 30 % top and 70 % first grade; B gives 1 % top, 29 %
  // first and 70 % second grade. A grade that has run out leaves its share to another, except that
  // B pays gold rather than give top-grade pieces more often.
  int draw(Box box) const;
};

// How much a `GOLD_PRIZE` is worth: 5000 to 30000, in steps of 100.
int drawGold();

}  // namespace equipbox
