/*
 * Plans the dragon's flight by a search over turns of nine frames, with a press only in a turn's
 * first frame. `FlightModel` tells the search which press is possible, what a turn gains and which
 * states are alike; nothing ends a flight, so `play` always answers with a gain. `planFlight` then
 * replays the best moves from the same start to write down the position in each frame.
 */
#include "tools/drive/pilot/Outlook.h"
#include "tools/drive/pilot/Plan.h"

namespace drive {
namespace {

constexpr int TURN_FRAMES = 9;
constexpr float PRESS_COST = 0.3f;
constexpr float COST_PER_PX_OFF_CENTRE =
    0.0005f;  // of a turn, so that an idle dragon stays in view
constexpr float HEIGHT_GRAIN = 24;
constexpr float SPEED_GRAIN = 100;

struct Dragon {
  motion::FeverFlight flight;
  engine::Vec2 position;
  bool isClimbing;

  void step(Move move) {
    if (move != Move::None) isClimbing = move == Move::Hold;
    position.y = flight.step(position.y, isClimbing, FRAME_SECONDS);
  }
};

struct FlightModel {
  bool allows(const Dragon& dragon, Move move, int /*turn*/) const {
    return move == (dragon.isClimbing ? Move::LetGo : Move::Hold);
  }

  std::optional<float> play(Dragon& dragon, Move move, int turn) const {
    float gain = move == Move::None ? 0 : -PRESS_COST;
    for (int frame = turn * TURN_FRAMES; frame < (turn + 1) * TURN_FRAMES; ++frame) {
      dragon.step(std::exchange(move, Move::None));
      gain += outlook[frame].pieces.front().worthAt(dragon.position.y, reach);
    }
    // Charged once a turn: 300 px off centre costs 0.15, half as much as a press.
    return gain - std::abs(dragon.position.y - SCREEN_RECT.midY()) * COST_PER_PX_OFF_CENTRE;
  }

  Likeness likeness(const Dragon& dragon) const {
    // Heights of 240 and 263 fall into the same grain of 24, and 264 into the next.
    return Likeness()
        .add(dragon.position.y, HEIGHT_GRAIN)
        .add(dragon.flight.speed, SPEED_GRAIN)
        .add(dragon.isClimbing);
  }

  const Outlook& outlook;
  float reach;
};

}  // namespace

Plan planFlight(const run::World& world, bool isClimbing) {
  const run::Stage& stage = world.stage;
  const Outlook outlook(world, PLAN_FRAMES);
  const float reach = stage.isFever ? stage.rules.feverCoinReach : stage.rules.idleReach;
  Dragon dragon{MyHero::feverFlight, stage.hero.getPosition(), isClimbing};

  Plan plan;
  // Frames that fill no whole turn are left out: 100 frames make 11 turns, so 99 steps.
  for (Move move :
       searchMoves(FlightModel{outlook, reach}, dragon, outlook.frames() / TURN_FRAMES)) {
    for (int frame = 1; frame <= TURN_FRAMES; ++frame) {
      dragon.step(move);
      plan.push_back({.move = std::exchange(move, Move::None),
                      .position = dragon.position,
                      .mayPlanAnew = frame == TURN_FRAMES});
    }
  }
  return plan;
}

}  // namespace drive
