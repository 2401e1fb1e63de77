/*
 * Plans the run on foot by sending a `Party` through the outlook: the hero, and two twins who get
 * the same moves against the course three frames earlier and three frames later. A twin that fails
 * makes a close call, which costs much but does not end the way. `planRun` searches first with a
 * model that refuses any mishap of the hero and, if no way lasts, with one that refuses only a
 * fall. The chosen moves are then replayed to fill the plan.
 */
#include "tools/drive/pilot/Ghost.h"
#include "tools/drive/pilot/Plan.h"

namespace drive {
namespace {

constexpr int TURN_FRAMES = 3;
constexpr int FRAMES_BETWEEN_PRESSES = 9;  // as fast as a thumb goes

// On the scale of a point coin, which is worth 1.
constexpr float PRESS_COST = 0.6f;
constexpr float BLOCK_WORTH = 6;
constexpr float DOOR_WORTH = 100;
constexpr float CLOSE_CALL_COST = 1000;
constexpr float STOP_COST = 1000;
constexpr float HURT_COST = 10'000;

constexpr float TWIN_GRAIN = 60;

// The hero, and two twins who make the same moves a little before and after it.
struct Party {
  Ghost hero;
  // Copied from `hero`, which must therefore be declared first.
  std::array<Ghost, 2> twins{hero, hero};
  int framesSincePress;
};

constexpr std::array TWIN_LEAD{-SLACK_FRAMES, SLACK_FRAMES};

class RunModel {
 public:
  struct Result {
    Mishap mishap;
    bool isCloseCall;
    float gain;
  };

  RunModel(const Outlook& outlook, bool bearsHarm) : _outlook(outlook), _bearsHarm(bearsHarm) {}

  bool allows(const Party& party, Move move, int turn) const {
    // A press in frame 0 leaves the count at 1, so it reaches 9 just before frame 9, where the
    // next press may come.
    if (party.framesSincePress < FRAMES_BETWEEN_PRESSES) return false;
    if (move == Move::LetGo) return party.hero.canLetGo();
    if (party.hero.hasHookOut()) return false;
    return move == Move::Jump ? party.hero.canJump(_outlook, turn * TURN_FRAMES)
                              : party.hero.canCatchBar(_outlook, turn * TURN_FRAMES);
  }

  std::optional<float> play(Party& party, Move move, int turn) const {
    float gain = move == Move::None ? 0 : -PRESS_COST;
    for (int frame = turn * TURN_FRAMES; frame < (turn + 1) * TURN_FRAMES; ++frame) {
      const Result result = step(party, std::exchange(move, Move::None), frame);
      if (result.mishap == Mishap::Fallen) return std::nullopt;
      if (result.mishap != Mishap::None && !_bearsHarm) return std::nullopt;
      gain += result.gain;
    }
    return gain;
  }

  // A twin that has gone another way may be about to fall, so it makes a difference.
  Likeness likeness(const Party& party) const {
    Likeness likeness;
    party.hero.describe(likeness);
    for (const Ghost& twin : party.twins) {
      const float apart = twin.position().y - party.hero.position().y;
      // The half grain centres the cells on the hero: from 30 px below him to just under 30 px
      // above, a twin counts as level.
      likeness.add(apart + TWIN_GRAIN / 2, TWIN_GRAIN).add(twin.airJumps() - party.hero.airJumps());
    }
    return likeness;
  }

  Result step(Party& party, Move move, int frame) const {
    const bool hadHookOut = party.hero.hasHookOut();
    const Ghost::Outcome outcome = party.hero.step(move, _outlook, frame);
    // A hook that was out and is now stowed restarts the count too, even without a press in this
    // frame.
    const bool thumbMoves = move != Move::None || (hadHookOut && !party.hero.hasHookOut());
    party.framesSincePress = thumbMoves ? 1 : party.framesSincePress + 1;

    // Comes after the hero's own step, since a twin that fails is put where he is now.
    const bool isCloseCall = stepTwins(party, move, frame, outcome.tookDoor);
    const float reward = party.hero.worthPassed(_outlook[frame]) +
                         outcome.brokenBlocks * BLOCK_WORTH + outcome.tookDoor * DOOR_WORTH;
    const float cost = isCloseCall * CLOSE_CALL_COST +
                       (outcome.mishap == Mishap::Hurt) * HURT_COST +
                       (outcome.mishap == Mishap::Stopped) * STOP_COST;
    return {outcome.mishap, isCloseCall, reward - cost};
  }

 private:
  // Answers whether one of them has come to grief. It then goes on from where the hero is.
  bool stepTwins(Party& party, Move move, int frame, bool takesDoor) const {
    bool hasFailed = false;
    for (size_t i = 0; i < party.twins.size(); ++i) {
      const Ghost::Outcome outcome = party.twins[i].step(move, _outlook, frame + TWIN_LEAD[i]);
      // A door that only one of the two takes counts as a failure, because their ways part there.
      if (outcome.mishap == Mishap::None && outcome.tookDoor == takesDoor) continue;
      party.twins[i] = party.hero;
      hasFailed = true;
    }
    return hasFailed;
  }

  const Outlook& _outlook;
  bool _bearsHarm;
};

// A new plan starts its twins as copies of the hero, so it can take over smoothly only where all
// three already stand level on the ground.
bool standsTogether(const Party& party) {
  return party.hero.isOnGround() && std::ranges::all_of(party.twins, [&](const Ghost& twin) {
           return twin.isOnGround() && twin.position().y == party.hero.position().y;
         });
}

}  // namespace

Plan planRun(const run::World& world, int framesSincePress) {
  // The margin lets the twins look up frames from -3 to `frames()` + 2.
  const Outlook outlook(world, PLAN_FRAMES, SLACK_FRAMES);
  const int turns = outlook.frames() / TURN_FRAMES;
  const RunModel careful(outlook, false), desperate(outlook, true);
  Party party{.hero = Ghost(world), .framesSincePress = framesSincePress};

  std::vector<Move> moves = searchMoves(careful, party, turns);
  if (std::ssize(moves) < turns) moves = searchMoves(desperate, party, turns);
  // If every way ends in a fall even in the second search, the rest of the plan has no presses.
  moves.resize(turns, Move::None);

  Plan plan;
  for (int frame = 0; frame < turns * TURN_FRAMES; ++frame) {
    const Move move = frame % TURN_FRAMES == 0 ? moves[frame / TURN_FRAMES] : Move::None;
    const bool isCloseCall = desperate.step(party, move, frame).isCloseCall;
    const bool endsTurn = (frame + 1) % TURN_FRAMES == 0;
    plan.push_back({move, party.hero.position(), isCloseCall, endsTurn && standsTogether(party)});
  }
  return plan;
}

}  // namespace drive
