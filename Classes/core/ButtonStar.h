#pragma once

#include "engine/scene/Node.h"

// Two sparkling emitters that chase each other clockwise around a button, always opposite.
class ButtonStar : public engine::Node {
 public:
  static constexpr int LEADER_TAG = 0;
  static constexpr int FOLLOWER_TAG = 1;

  bool init(const engine::Rect& rect);
  void update(float dt) override;

 protected:
  enum Leg { LEFT, TOP, RIGHT, BOTTOM, LEG_COUNT };

  // The leader's next place on the current leg.
  virtual engine::Vec2 advance(engine::Vec2 leader, float dt) = 0;

  // A step along the straight side of the current leg.
  engine::Vec2 alongSide(engine::Vec2 leader, float distance);
  void finishLeg() { _leg = static_cast<Leg>((_leg + 1) % LEG_COUNT); }

  engine::Rect _rect;
  Leg _leg = LEFT;
};

// Runs along the rectangle.
class ButtonStarA : public ButtonStar {
 public:
  static ButtonStarA* create(const engine::Rect& rect) { return engine::create<ButtonStarA>(rect); }

 private:
  engine::Vec2 advance(engine::Vec2 leader, float dt) override;
};

// Runs along a capsule: the rectangle with a half circle on its left and on its right side.
class ButtonStarB : public ButtonStar {
 public:
  static ButtonStarB* create(const engine::Rect& rect) { return engine::create<ButtonStarB>(rect); }

 private:
  engine::Vec2 advance(engine::Vec2 leader, float dt) override;
};
