#pragma once

#include <array>

#include "game/result/EndParameters.h"
#include "game/run/Stage.h"

namespace run {

// What a run has won and done so far.
struct Totals {
  float distance = 0;     // metres
  float performance = 0;  // points
  int gold = 0;
  int diamonds = 0;
  int tickets = 0;
  decltype(EndParameters::pieces) pieces{};

  std::array<int, MyCoin::KIND_COUNT> coinCounts{};
  std::array<int, MyItem::KIND_COUNT> itemCounts{};
  int feverCount = 0;
  int speedUps = 0;
  int sprintMetres = 0;
  int boostedSprintMetres = 0;
  int ropeCatches = 0;
  int airJumps = 0;
  int brokenBlocks = 0;
  int dartsDodged = 0;

  // The five that the classic run knows.
  int powerUpCount() const;
};

// Keeps the totals, and the HUD's numbers in step with them.
class Tally : public Totals {
 public:
  explicit Tally(Stage& stage);

  void setDistanceOffset(float px);
  void setPerformanceOffset(float points);
  void setGoldOffset(int amount) { gold += amount; }
  void setDiamondOffset(int amount) { diamonds += amount; }
  void setTicketOffset(int amount);

  // Points that also float up from where they were earned.
  void score(engine::Vec2 point, float points, float multiplier = ShowNumber::NO_MULTIPLIER);

  // Only the first few fit on the result scene.
  void notePiece(int code);

  EndParameters record() const;

 private:
  Stage& _stage;
  int _shownDistance = 0;
};

}  // namespace run
