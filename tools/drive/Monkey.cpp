#include "tools/drive/Monkey.h"

#include <array>

#include "engine/base/Clock.h"
#include "engine/scene/Director.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"

namespace drive {
namespace {

using engine::Director;
using engine::Node;
using engine::Vec2;
namespace keys = engine::keys;

constexpr int LONGEST_PAUSE_FRAMES = 20;
constexpr int LONGEST_DRAG = 300;
constexpr int LONGEST_ABSENCE_SECONDS = 900;
constexpr std::array<std::string_view, 7> KEYS{keys::BACK, keys::BACK, keys::ENTER, keys::BACKSPACE,
                                               keys::UP,   "Space",    "Shift"};

class Monkey {
 public:
  Monkey(Driver& driver, int frames) : _driver(driver), _framesLeft(frames) {}

  void play() {
    while (_framesLeft > 0) {
      dismissDialog();
      (this->*anyMove())();
      pause();
    }
    dismissDialog();
  }

 private:
  using Move = void (Monkey::*)();

  Move anyMove() {
    static constexpr std::pair<Move, int> PERCENTAGES[] = {
        {&Monkey::tapAnywhere, 10}, {&Monkey::tapTwoWidgets, 10},    {&Monkey::drag, 8},
        {&Monkey::pressKey, 10},    {&Monkey::leaveWhileHolding, 2},
    };
    int roll = below(100);
    for (const auto& [move, percentage] : PERCENTAGES) {
      if ((roll -= percentage) < 0) return move;
    }
    return &Monkey::tapWidget;
  }

  int below(size_t count) { return static_cast<int>(_driver.random()() % count); }

  // Often no frame at all: two events in one frame find the most faults.
  void pause() {
    const int frames = below(3) == 0 ? 0 : 1 + below(LONGEST_PAUSE_FRAMES);
    _driver.step(frames);
    _framesLeft -= frames;
    dismissDialog();
  }

  void dismissDialog() {
    if (!Director::get().getDialog()) return;
    Director::get().input().keyDown(keys::BACK);
    Director::get().input().keyUp(keys::BACK);
  }

  Vec2 anywhere() {
    const engine::Size screen = Director::get().getDesignResolution();
    return {static_cast<float>(below(static_cast<size_t>(screen.width))),
            static_cast<float>(below(static_cast<size_t>(screen.height)))};
  }

  Vec2 anyWidget() {
    std::vector<Node*> nodes = stageNodes();
    std::erase_if(nodes, [](Node* node) {
      return !node->isTouchEnabled() || Director::get().input().targetAt(centreOf(*node)) != node;
    });
    return nodes.empty() ? anywhere() : centreOf(*nodes[below(nodes.size())]);
  }

  void hold(const std::string& finger, Vec2 point, Move meanwhile) {
    _driver.press(finger, point);
    (this->*meanwhile)();
    _driver.lift(finger);
  }

  void tapWidget() { hold("first", anyWidget(), &Monkey::pause); }
  void tapAnywhere() { hold("first", anywhere(), &Monkey::pause); }
  void tapWithSecondFinger() { hold("second", anyWidget(), &Monkey::pause); }
  void tapTwoWidgets() { hold("first", anyWidget(), &Monkey::tapWithSecondFinger); }
  void drag() { hold("first", anyWidget(), &Monkey::slide); }
  void leaveWhileHolding() { hold("first", anyWidget(), &Monkey::leaveAndReturn); }

  void slide() {
    const auto offset = [&] { return static_cast<float>(below(2 * LONGEST_DRAG) - LONGEST_DRAG); };
    _driver.slide("first", {offset(), offset()});
    pause();
  }

  void pressKey() {
    const std::string_view key = KEYS[below(KEYS.size())];
    Director::get().input().typeText("忍a");
    Director::get().input().keyDown(key);
    pause();
    Director::get().input().keyUp(key);
  }

  void leaveAndReturn() {
    _driver.game().enterBackground();
    engine::setWallClock(engine::wallClock() +
                         std::chrono::seconds(below(LONGEST_ABSENCE_SECONDS)));
    _driver.game().enterForeground();
  }

  Driver& _driver;
  int _framesLeft;
};

}  // namespace

void monkey(Driver& driver, double seconds) {
  Monkey(driver, Driver::framesIn(seconds)).play();
}

}  // namespace drive
