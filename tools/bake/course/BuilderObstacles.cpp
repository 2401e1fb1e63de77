#include "game/world/MyBlock.h"
#include "tools/bake/Text.h"
#include "tools/bake/course/Builder.h"

namespace bake {
namespace {

constexpr float SPIKE_SPACING = 40;
constexpr Size SPIKE{30, 80};
constexpr Size BLOCK = MyBlock::TYPE_SIZE[0];
constexpr Size DART{DART_SIZE.width, 2 * DART_LINE};

// The board is drawn at the left end. The rest forgives a late press.
constexpr Size SPRINGBOARD{105, 60};

}  // namespace

void Builder::spikes(Statement& statement) {
  const Vec2 foot = footFrom(statement);
  const int count = statement.count();
  for (int i = 0; i < count; ++i) {
    const Vec2 corner = foot + Vec2{i * SPIKE_SPACING, -SPIKE_POINT.minY()};
    add(group::SPIKE, {corner, SPIKE}, statement);
  }
  cueJumpOver(foot.x, foot.x + (count - 1) * SPIKE_SPACING + SPIKE.width, statement);
}

// Stacks stand side by side, with commas between them. Each is spelled from the bottom up:
// 'b' a block, 'P' a prize block, '.' air.
void Builder::blocks(Statement& statement) {
  const Vec2 foot = footFrom(statement);
  const std::vector<std::string> stacks = split(statement.word(), ",");
  for (size_t column = 0; column < stacks.size(); ++column) {
    for (size_t row = 0; row < stacks[column].size(); ++row) {
      const char letter = stacks[column][row];
      if (letter == '.') continue;
      if (letter != 'b' && letter != 'P') statement.fail("a stack is made of b, P and .");
      const Vec2 corner = foot + Vec2{column * BLOCK.width, row * BLOCK.height};
      add(letter == 'b' ? group::BLOCK : group::PRIZE_BLOCK, {corner, BLOCK}, statement);
    }
  }
  cueJumpOver(foot.x, foot.x + stacks.size() * BLOCK.width, statement);
}

// The game times a dart so that it passes the hero just as he reaches its x.
void Builder::dart(Statement& statement) {
  const Vec2 point = pointFrom(statement);
  add(group::DART, {{point.x, point.y - DART_LINE}, DART}, statement);
  cueJumpOver(point.x, point.x, statement);
}

void Builder::springboard(Statement& statement) {
  const Vec2 foot = footFrom(statement);
  add(group::SPRINGBOARD, {foot, SPRINGBOARD}, statement);
  if (statement.flag("jump")) {
    _chunk.route.jumps.push_back(
        {foot.x + SPRINGBOARD.width / 2, JumpCue::Aim::TakeOff, false, statement.place()});
  }
}

}  // namespace bake
