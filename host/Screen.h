#pragma once

#include <chrono>
#include <optional>

namespace host {

// Where the frame loop shows its pictures, and whose clock it keeps: the real window, or a
// simulated one.
class Screen {
 public:
  using Clock = std::chrono::steady_clock;

  virtual ~Screen() = default;

  virtual Clock::time_point now() const = 0;
  virtual void sleepUntil(Clock::time_point moment) = 0;

  // Shows what has been drawn. Where the swap waits, it returns as the picture shows.
  virtual void present() = 0;

  // As the display reports it, if it does.
  virtual std::optional<Clock::duration> refreshPeriod() const = 0;

  // Whether the swap was asked to wait for the refresh. A driver may ignore that, which the loop
  // finds out for itself.
  virtual bool swapWaits() const = 0;

  // Whether the loop logs each picture: when it showed, the steps taken and the fraction drawn.
  virtual bool logsPictures() const { return false; }
};

}  // namespace host
