#pragma once

#include <array>
#include <cstddef>

#include "host/FramePacer.h"
#include "host/Screen.h"

namespace host {

// What the frame loop runs.
class Game {
 public:
  virtual ~Game() = default;

  virtual bool isOver() const = 0;
  virtual bool isInBackground() const = 0;

  // Returns at the next event, or after a while.
  virtual void waitInBackground() = 0;

  // Reads the input that has come, then takes one step.
  virtual void step() = 0;

  // `stepFraction` places the picture between the last two steps: 0 at the second-last, 1 at the
  // last.
  virtual void draw(float stepFraction) = 0;
};

// Shows a picture at every refresh of the screen, drawn where the game stands at the moment that it
// shows, and steps the game at a fixed rate ahead of that moment.
//
// Where the swap waits, each present returns at a refresh, which tells when the next one comes.
// Where it does not, the pictures keep to the display's rate, with a sleep before each. A picture
// that takes longer to draw than a refresh is shown at every second refresh, or third, evenly.
class FrameLoop {
 public:
  using Clock = Screen::Clock;

  FrameLoop(Screen& screen, Clock::duration stepInterval);

  // Until the game is over.
  void run(Game& game);

  // One picture: the steps that are due before it shows, its drawing, and its present.
  void showPicture(Game& game);

  // Refreshes from one picture to the next.
  int share() const { return _share; }

  // Whether the loop keeps the pace itself, because the swap does not wait.
  bool isPaced() const { return _isPaced; }

 private:
  // How many of the latest pictures tell how long a picture takes.
  static constexpr size_t COSTS_KEPT = 30;
  static constexpr size_t COSTS_IGNORED = 2;  // the longest of them

  Clock::time_point nextShowing(Clock::time_point now);
  void present(Clock::time_point shown);
  void presentOnWaitingSwap(Clock::time_point shown, bool isProbe);
  void learnWhetherSwapWaits(Clock::time_point made, Clock::time_point shown);
  void keepCost(Clock::duration cost);
  Clock::duration cost() const;
  int shareFor(Clock::duration cost) const;

  Screen& _screen;
  Clock::duration _stepInterval;
  Clock::duration _refresh;
  FramePacer _pacer;
  bool _isPaced;
  int _share = 1;
  Clock::time_point _lastShown;  // a refresh, as near as the loop knows
  std::array<Clock::duration, COSTS_KEPT> _costs{};
  size_t _costCount = 0;
  Clock::duration _swapTime{};  // the last one, where the swap does not wait
  int _probesLeft;
  int _swapsThatDidNotWait = 0;
};

}  // namespace host
