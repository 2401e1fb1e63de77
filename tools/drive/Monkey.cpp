/*
 * Plays at random until a given frame, in rounds: answer a dialog with Back, make one move, pause,
 * then check that no overlay has stopped updating. The choices come from the driver's own
 * generator, so they can be replayed from its seed. Moves are noted in a trail that outlives the
 * monkey, and a failure message can quote it.
 */
#include "tools/drive/Monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <set>
#include <string>

#include "core/VqScene.h"
#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/pilot/Autopilot.h"

namespace drive {
namespace {

using engine::Director;
using engine::Node;
using engine::Vec2;
using namespace std::chrono;
namespace keys = engine::keys;

constexpr int LONGEST_PAUSE_FRAMES = 20;
constexpr int LONGEST_DRAG = 300;
constexpr int LONGEST_AUTOPLAY_SECONDS = 20;
// Back stands here twice, so it is drawn two times in ten.
constexpr std::array<std::string_view, 10> KEYS{
    keys::BACK, keys::BACK, keys::ENTER, keys::BACKSPACE, keys::UP,
    "Down",     "Left",     "Right",     "Space",         "Shift"};

// A jump of the clock is up to one of these long, either way.
constexpr std::array<seconds, 6> CLOCK_JUMPS{minutes(1), minutes(30), hours(12),
                                             days(3),    days(60),    years(40)};
constexpr seconds LATEST_TIME = years(200);
constexpr size_t MOVES_REMEMBERED = 80;
// A turn of the wheel is up to this many notches either way, in whole notches or a touchpad's
// halves and thirds.
constexpr int MOST_NOTCHES = 4;
constexpr int NOTCH_FRACTIONS = 3;

// The trail and the set below belong to the process, so a second monkey carries on with what the
// first one saw.
std::deque<std::string> trail;
std::set<std::string> updatingOverlays;  // the classes of the screens seen updating as overlays

void remember(const Driver& driver, std::string move) {
  trail.push_back(fmt::format("frame {} in {}: {}", driver.frame(), sceneClass(), move));
  if (trail.size() > MOVES_REMEMBERED) trail.pop_front();
}

class Monkey {
 public:
  Monkey(Driver& driver, int frames) : _driver(driver), _lastFrame(driver.frame() + frames) {}

  void play() {
    // The end is checked only between rounds, so the last move and its pause may run past it.
    while (_driver.frame() < _lastFrame) {
      dismissDialog();
      (this->*anyMove())();
      pause();
      requireOverlaysUpdate();
    }
    dismissDialog();
  }

 private:
  using Move = void (Monkey::*)();

  Move anyMove() {
    static constexpr std::pair<Move, int> PERCENTAGES[] = {
        {&Monkey::tapAnywhere, 10}, {&Monkey::tapTwoWidgets, 10},    {&Monkey::drag, 8},
        {&Monkey::pressKey, 10},    {&Monkey::leaveWhileHolding, 2}, {&Monkey::jumpClock, 1},
        {&Monkey::playWell, 3},     {&Monkey::turnWheel, 5},
    };
    // Each percentage is taken off the roll until it falls below zero: a roll of 25 goes to 15, 5,
    // then -3, which picks `drag`. The table adds up to 49, so the other 51 rolls tap a widget.
    int roll = below(100);
    for (const auto& [move, percentage] : PERCENTAGES) {
      if ((roll -= percentage) < 0) return move;
    }
    return &Monkey::tapWidget;
  }

  // Gives 0 to `count` - 1. `count` must not be 0, so callers check for an empty list first.
  int below(size_t count) { return static_cast<int>(_driver.random()() % count); }

  // Often no frame at all: two events in one frame find the most faults.
  void pause() {
    // No frame one time in three, otherwise 1 to 20.
    _driver.step(below(3) == 0 ? 0 : 1 + below(LONGEST_PAUSE_FRAMES));
    dismissDialog();
  }

  // A screen that updates while it lies over another must go on doing so. One that lost its
  // updates with the screen under it would stand still, and might never hand back.
  static void requireOverlaysUpdate() {
    for (const Node* node : stageNodes()) {
      // A scene that has a parent is taken for an overlay; one without is the root and is passed
      // over.
      if (!dynamic_cast<const vq::VqScene*>(node) || !node->getParent()) continue;
      const std::string name = classOf(*node);
      // A class is held to this only once it has been seen updating, so a screen that never
      // updates is no failure.
      if (node->isUpdateScheduled()) {
        updatingOverlays.insert(name);
      } else if (updatingOverlays.contains(name)) {
        throw Failure(
            fmt::format("{} stands still on\n{}{}", name, describeStage(), recentMoves()));
      }
    }
  }

  // Presses Back once at most. Being called each round and after every pause, it also meets a
  // dialog that opened in between.
  void dismissDialog() {
    if (!Director::get().getDialog()) return;
    remember(_driver, "Back on the dialog");
    Director::get().input().keyDown(keys::BACK);
    Director::get().input().keyUp(keys::BACK);
  }

  Vec2 anyWidget() {
    const std::vector<Node*> nodes = nodesWithinReach();
    // With no widget in reach it falls back to a random point, so there is always somewhere to
    // tap.
    return nodes.empty() ? anyPoint(_driver) : centreOf(*nodes[below(nodes.size())]);
  }

  // Makes another move while the finger is down, and that move may itself hold a finger:
  // `tapTwoWidgets` lifts "second" before "first". Nested holds need different names, since
  // `press` refuses a finger already held. The move is noted first, so the trail shows it even if
  // the press throws.
  void hold(const std::string& finger, Vec2 point, Move meanwhile) {
    remember(_driver, fmt::format("{} finger down at {:.0f},{:.0f}", finger, point.x, point.y));
    _driver.press(finger, point);
    (this->*meanwhile)();
    remember(_driver, fmt::format("{} finger up", finger));
    _driver.lift(finger);
  }

  void tapWidget() { hold("first", anyWidget(), &Monkey::pause); }
  void tapAnywhere() { hold("first", anyPoint(_driver), &Monkey::pause); }
  void tapWithSecondFinger() { hold("second", anyWidget(), &Monkey::pause); }
  void tapTwoWidgets() { hold("first", anyWidget(), &Monkey::tapWithSecondFinger); }
  void drag() { hold("first", anyWidget(), &Monkey::slide); }
  void leaveWhileHolding() { hold("first", anyWidget(), &Monkey::leaveAndReturn); }

  void slide() {
    // From -300 to 299 points on each axis, made in one leap rather than frame by frame.
    const auto offset = [&] { return static_cast<float>(below(2 * LONGEST_DRAG) - LONGEST_DRAG); };
    _driver.slide("first", {offset(), offset()});
    pause();
  }

  void pressKey() {
    const std::string_view key = KEYS[below(KEYS.size())];
    remember(_driver, fmt::format("key {}", key));
    // Sent whether or not a field has the focus, unlike the `type` command: one character of
    // several bytes and one of a single byte.
    Director::get().input().typeText("忍a");
    Director::get().input().keyDown(key);
    pause();
    Director::get().input().keyUp(key);
  }

  // Over a list as often as over a button, which must pass it on to its list and not be pressed.
  void turnWheel() {
    const Vec2 point = below(2) == 0 ? anyWidget() : anyList();
    // From -4 to 4, divided by 1, 2 or 3: a draw of 3 over 2 gives 1.5 notches. It may also be 0.
    const float notches = static_cast<float>(below(2 * MOST_NOTCHES + 1) - MOST_NOTCHES) /
                          static_cast<float>(1 + below(NOTCH_FRACTIONS));
    remember(_driver, fmt::format("wheel {:+.2f} at {:.0f},{:.0f}", notches, point.x, point.y));
    Director::get().input().scroll(point, {0, notches});
  }

  Vec2 anyList() {
    const auto takesWheel = [](const Node* node) {
      return node->isVisible() && node->isTouchEnabled() &&
             (node->takesWheel({0, engine::Input::NOTCH_POINTS}) ||
              node->takesWheel({0, -engine::Input::NOTCH_POINTS}));
    };
    std::vector<Node*> lists;
    std::ranges::copy_if(stageNodes(), std::back_inserter(lists), takesWheel);
    return lists.empty() ? anyWidget() : centreOf(*lists[below(lists.size())]);
  }

  void leaveAndReturn() {
    remember(_driver, "away and back");
    _driver.game().enterBackground();
    // The clock jumps while the game is in the background and no frame is stepped there. The
    // finger of `leaveWhileHolding` is still down when the game comes back.
    jumpClock();
    _driver.game().enterForeground();
  }

  void jumpClock() {
    // The chosen entry is only an upper bound, and the length is drawn below it. Even 40 years,
    // about 1.26e9 seconds, fits the int that `below` returns.
    const seconds length(below(CLOCK_JUMPS[below(CLOCK_JUMPS.size())].count()));
    const microseconds before = engine::wallClock();
    const microseconds after =
        std::clamp<microseconds>(before + (below(2) == 0 ? length : -length), {}, LATEST_TIME);
    engine::setWallClock(after);
    // Notes the jump as it came out after clamping, which can be shorter than the one drawn.
    remember(_driver, fmt::format("clock {:+} s", duration_cast<seconds>(after - before).count()));
  }

  void playWell() {
    if (!run::RunScene::running()) return;
    remember(_driver, "the autopilot plays");
    const int64_t secondsLeft = (_lastFrame - _driver.frame()) / Driver::FRAMES_PER_SECOND;
    // Draws 0 to 19 seconds, but no more than are left.
    autoplay(_driver, std::clamp<int64_t>(secondsLeft, 0, below(LONGEST_AUTOPLAY_SECONDS)));
    // A finger left down would make the next press under its name fail.
    _driver.liftAll();
  }

  Driver& _driver;
  int64_t _lastFrame;
};

}  // namespace

Vec2 anyPoint(Driver& driver) {
  const engine::Size screen = Director::get().getDesignResolution();
  // Braces evaluate from left to right, so x is always drawn before y and a seed gives the same
  // points with any compiler.
  return {static_cast<float>(driver.random()() % static_cast<int>(screen.width)),
          static_cast<float>(driver.random()() % static_cast<int>(screen.height))};
}

std::string recentMoves() {
  if (trail.empty()) return "";
  return fmt::format("\nafter the monkey's last moves:\n{}", fmt::join(trail, "\n"));
}

void monkey(Driver& driver, double seconds) {
  Monkey(driver, Driver::framesIn(seconds)).play();
}

}  // namespace drive
