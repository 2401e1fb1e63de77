/*
 * Taps its way through unknown screens until the settings open. findWayOut alternates between
 * trying the settings button and one more move by the Seeker, which closes a dialog, or plays
 * through a lesson if there is one and then taps, mostly where it has tried least. The search ends
 * when the goal is met or the frames run out.
 */
#include "tools/drive/WayOut.h"

#include <algorithm>

#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Stage.h"
#include "tools/drive/pilot/Autopilot.h"

namespace drive {
namespace {

using engine::Node;
using engine::Vec2;

constexpr double PATIENCE_SECONDS = 900;
constexpr double LESSON_SECONDS = 10;
constexpr int HOLD_FRAMES = 2;
constexpr int REST_FRAMES = 10;
constexpr int TAPS_PER_BLIND_TAP = 5;  // some pages close on a touch beside them

const std::string FINGER = "the finger that seeks the way out";
constexpr const char* SETTINGS_BUTTON = "MyMainMenu/35";

// Knows no screen but the goal: it always taps what it has tried least.
class Seeker {
 public:
  explicit Seeker(Driver& driver) : _driver(driver) {}

  bool opensSettings() {
    const Node* button = sceneClass() == "MyMainMenu" ? findWidget(SETTINGS_BUTTON) : nullptr;
    if (!button || !isWithinReach(*button)) return false;
    tap(centreOf(*button));
    // The tap alone proves nothing, so the settings must also be visible afterwards.
    const Node* settings = findWidget("MyOperation");
    return settings && settings->isVisibleInTree();
  }

  void tryNext() {
    if (engine::Director::get().getDialog()) return closeDialog();
    if (sceneClass() == "Playing_03") followLessons();
    // Every fifth tap made here is blind and leaves _tries as it is. Taps that close a dialog do
    // not advance _taps.
    tap(++_taps % TAPS_PER_BLIND_TAP == 0 ? anyPoint(_driver) : leastTried());
  }

 private:
  void closeDialog() {
    const Node* cancel = findWidget("cancel");
    tap(centreOf(cancel ? *cancel : requireWidget("confirm")));
  }

  void followLessons() {
    autoplay(_driver, LESSON_SECONDS);
    _driver.liftAll();
  }

  Vec2 leastTried() {
    std::vector<Node*> nodes = nodesWithinReach();
    if (nodes.empty()) return anyPoint(_driver);
    // ranges::min returns the first of equals, so without the shuffle ties would go to the
    // rearmost node.
    std::ranges::shuffle(nodes, _driver.random());
    const Node* node = std::ranges::min(nodes, {}, [this](Node* each) { return triesOf(*each); });
    ++triesOf(*node);
    return centreOf(*node);
  }

  int& triesOf(const Node& node) {
    // Keyed by text and not by address, the count outlives its node, and nodes alike in scene, tag
    // and name share it.
    return _tries[fmt::format("{} {} {}", sceneClass(), node.getTag(), node.getName())];
  }

  void tap(Vec2 point) {
    _driver.press(FINGER, point);
    _driver.step(HOLD_FRAMES);
    _driver.lift(FINGER);
    _driver.step(REST_FRAMES);
  }

  Driver& _driver;
  std::map<std::string, int> _tries;
  int _taps = 0;
};

}  // namespace

void findWayOut(Driver& driver) {
  driver.liftAll();
  Seeker seeker(driver);
  const int64_t lastFrame = driver.frame() + Driver::framesIn(PATIENCE_SECONDS);
  while (!seeker.opensSettings()) {
    // Checked between moves, so the last one may overrun the limit.
    if (driver.frame() > lastFrame) {
      throw Failure(fmt::format("there is no way out of\n{}{}", describeStage(), recentMoves()));
    }
    seeker.tryNext();
  }
}

}  // namespace drive
