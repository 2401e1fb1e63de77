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
// Where the swap waits, each present returns at a refresh, which tells when the next one comes, and
// a picture that takes longer than a refresh shows at every second refresh, or third, evenly. Where
// it does not wait, the pictures keep to the display's rate, and a slow one shows once it is ready.
class FrameLoop {
 public:
  using Clock = Screen::Clock;

  FrameLoop(Screen& screen, Clock::duration stepInterval);

  // Until the game is over.
  void run(Game& game);

  // One picture: the steps that are due before it shows, its drawing, and its present.
  void showPicture(Game& game);

 private:
  // How many of the latest pictures tell how long a picture takes.
  static constexpr size_t COSTS_KEPT = 30;
  static constexpr size_t COSTS_IGNORED = 2;  // the longest of them

  Clock::time_point nextShowing(Clock::time_point now);
  void presentPaced(Clock::time_point shown, Clock::duration drawing);
  void presentOnWaitingSwap(Clock::time_point shown, Clock::duration drawing, bool isProbe);
  void learnWhetherSwapWaits(Clock::time_point made, Clock::time_point shown);
  void followRefresh();
  void keepCost(Clock::duration cost);
  Clock::duration cost() const;
  int shareFor(Clock::duration cost) const;

  Screen& _screen;
  Clock::duration _stepInterval;
  Clock::duration _refresh;
  FramePacer _pacer;
  bool _isPaced;                 // because the swap does not wait
  int _share = 1;                // refreshes from one picture to the next
  Clock::time_point _lastShown;  // a refresh, as near as the loop knows
  std::array<Clock::duration, COSTS_KEPT> _costs{};
  size_t _costCount = 0;
  Clock::duration _swapTime{};  // the last one, where the swap does not wait
  int _probesLeft;
  int _swapsThatDidNotWait = 0;
};

}  // namespace host
