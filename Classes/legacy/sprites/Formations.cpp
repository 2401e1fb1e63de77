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
  const bool isFan = randomRange(0, 3) == 0 && count <= LARGEST_FAN;
  const float sideways = 10.0f * randomRange(20, 50);
  float x = SCREEN.width * randomRange(0, 2);
  const float inward = x > SCREEN_CENTRE.x ? -1 : 1;
  if (!isFan) x -= 10 * (randomRange(0, 30) - 15);

  Pieces pieces;
  for (int i = 0; i < count; ++i) {
    Gold* piece = pieces.emplace_back(Gold::create(DELAY * i));
    piece->speed.x = inward * (sideways - (isFan ? FAN_STEP * i : 0));
    piece->pos.x = x;
  }
  return pieces;
}

Pieces addBoom1() {
  Pieces pieces;
  for (const float sideways : {-600, 0, 600}) {
    pieces.push_back(dropped(ABOVE_THE_MIDDLE, {sideways, 900}));
  }
  return pieces;
}

Pieces addCircle() {
  Pieces pieces;
  for (int fromMiddle = -3; fromMiddle <= 3; ++fromMiddle) {
    const Vec2 speed{200.0f * fromMiddle, 900.0f - 100 * std::abs(fromMiddle)};
    pieces.push_back(dropped(ABOVE_THE_MIDDLE, speed));
  }
  return pieces;
}

Pieces addLine() {
  const bool fallsToTheRight = randomRange(0, 2) == 1;
  Pieces pieces;
  for (int height = 720; height <= 1280; height += 80) {
    const int x = 16 * (height - 720) / 9 + 100;
    const int y = fallsToTheRight ? 2560 - height : height;
    pieces.push_back(dropped({static_cast<float>(x), static_cast<float>(y)}, {0, 600}));
  }
  return pieces;
}

Pieces nextPieces() {
  const int roll = randomRange(0, 40);
  if (roll < 2) return addBoom(randomRange(1, 6));
  if (roll < 4) return addBoom1();
  if (roll == 4) return addCircle();
  if (roll == 5) return addLine();
  return {Gold::create(Gold::NO_DELAY)};
}

}  // namespace legacy
