/*
 * Chooses and builds the next group of pieces. `nextPieces` rolls once: 34 of 40 rolls give a
 * single piece, the others one of four formations. The builders set where, when and how fast each
 * piece starts and hand the pieces back; adding them to a scene is left to the caller.
 */
#include "legacy/sprites/Formations.h"

#include "legacy/Screen.h"
#include "legacy/math/MathTool.h"

namespace legacy {

using namespace engine;

namespace {

constexpr float DELAY = 0.1f;
constexpr Vec2 ABOVE_THE_MIDDLE{640, 820};

Gold* dropped(Vec2 start, Vec2 speed) {
  Gold* piece = Gold::create(DELAY);
  piece->dropFrom(start, speed);
  return piece;
}

}  // namespace

// Either a fan from the very edge, each piece slower than the last, or a file along one path.
Pieces addBoom(int count) {
  constexpr int LARGEST_FAN = 4;
  constexpr float FAN_STEP = 60;
  // A fan of four takes at most 180 from a speed of at least 200, so its slowest piece still heads
  // inwards. A fifth piece would lose 240.
  const bool isFan = randomRange(0, 3) == 0 && count <= LARGEST_FAN;
  const float sideways = 10.0f * randomRange(20, 50);
  // Either 0 or the full width, so the left or the right edge.
  float x = SCREEN.width * randomRange(0, 2);
  const float inward = x > SCREEN_CENTRE.x ? -1 : 1;
  // Shifts a file by up to 140 to the left or 150 to the right.
  if (!isFan) x -= 10 * (randomRange(0, 30) - 15);

  Pieces pieces;
  for (int i = 0; i < count; ++i) {
    // The delays grow by 0.1 seconds; in a file the pieces share x and speed and so follow one
    // another.
    Gold* piece = pieces.emplace_back(Gold::create(DELAY * i));
    piece->speed.x = inward * (sideways - (isFan ? FAN_STEP * i : 0));
    piece->pos.x = x;
  }
  return pieces;
}

Pieces addBoom1() {
  constexpr float SPREAD = 600;
  constexpr float LIFT = 900;
  Pieces pieces;
  for (const float sideways : {-SPREAD, 0.0f, SPREAD}) {
    pieces.push_back(dropped(ABOVE_THE_MIDDLE, {sideways, LIFT}));
  }
  return pieces;
}

Pieces addCircle() {
  constexpr int PIECES_EACH_SIDE = 3;
  constexpr float SPREAD_STEP = 200;
  constexpr float LIFT = 900;
  constexpr float LIFT_STEP = 100;
  Pieces pieces;
  for (int fromMiddle = -PIECES_EACH_SIDE; fromMiddle <= PIECES_EACH_SIDE; ++fromMiddle) {
    // The middle piece gets (0, 900), the outermost two (-600, 600) and (600, 600).
    const Vec2 speed{SPREAD_STEP * fromMiddle, LIFT - LIFT_STEP * std::abs(fromMiddle)};
    pieces.push_back(dropped(ABOVE_THE_MIDDLE, speed));
  }
  return pieces;
}

// A line above the screen that slopes as one of its diagonals does.
Pieces addLine() {
  constexpr int LOWEST = 720;
  constexpr int HIGHEST = 1280;
  constexpr int HEIGHT_STEP = 80;
  constexpr int LEFT_X = 100;
  constexpr float FALL_SPEED = 600;
  constexpr int SCREEN_WIDTH = static_cast<int>(SCREEN.width);
  constexpr int SCREEN_HEIGHT = static_cast<int>(SCREEN.height);
  const bool fallsToTheRight = randomRange(0, 2) == 1;
  Pieces pieces;
  for (int height = LOWEST; height <= HIGHEST; height += HEIGHT_STEP) {
    // Multiplying first matters, as the integer division alone would give 0. On a 1280 by 720
    // screen, height 800 gives 142 + 100 = 242.
    const int x = SCREEN_WIDTH * (height - LOWEST) / SCREEN_HEIGHT + LEFT_X;
    // Mirrored about the highest: the left end is then at 1840 and the right end at 1280, instead
    // of 720 and 1280.
    const int y = fallsToTheRight ? 2 * HIGHEST - height : height;
    pieces.push_back(dropped({static_cast<float>(x), static_cast<float>(y)}, {0, FALL_SPEED}));
  }
  return pieces;
}

Pieces nextPieces() {
  const int roll = randomRange(0, 40);
  // Rolls 0 and 1 ask for one to five pieces; five never make a fan.
  if (roll < 2) return addBoom(randomRange(1, 6));
  if (roll < 4) return addBoom1();
  if (roll == 4) return addCircle();
  if (roll == 5) return addLine();
  return {Gold::create(Gold::NO_DELAY)};
}

}  // namespace legacy
