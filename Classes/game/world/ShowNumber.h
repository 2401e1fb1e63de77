#pragma once

#include "engine/scene/Node.h"

// The small label that rises from a gain. After 0.85 s it leaves its parent for a pool, which
// lasts as long as the process.
class ShowNumber : public engine::Node {
 public:
  enum e_showType {
    SHOW_SCORE,       // points, with their multiplier
    SHOW_NUMBER,      // gold
    SHOW_ICON,        // a diamond
    SHOW_HERO_PIECE,  // the value says which hero
    SHOW_PET_PIECE,
    SHOW_TICKET
  };

  static constexpr float NO_MULTIPLIER = -1;

  static ShowNumber* create(e_showType kind, int amount, float multiplier = NO_MULTIPLIER);

  // Back to the empty pool of the process's start. For tests, which share one process.
  static void emptyPool();
  bool init(e_showType kind, int amount, float multiplier);
  void reinit(int amount, float multiplier);
  void update(float dt) override;

  float t = 0;
  e_showType type = SHOW_SCORE;
  int value = 0;

 private:
  engine::Node* createLook() const;
  void showMultiplier(float multiplier);

  engine::Node* _look = nullptr;
};
