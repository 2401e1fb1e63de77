#pragma once

#include "engine/gfx/Canvas.h"
#include "host/Screen.h"

namespace host {

// The real window, on the steady clock. It asks for the swap to wait for the refresh. The variable
// `RUNNER_LOG_PICTURES=1` has each picture logged, as debug lines.
class WindowScreen final : public Screen {
 public:
  explicit WindowScreen(engine::Canvas& canvas);

  Clock::time_point now() const override { return Clock::now(); }
  void sleepUntil(Clock::time_point moment) override;
  void present() override { _canvas.present(); }
  std::optional<Clock::duration> refreshPeriod() const override;
  bool swapWaits() const override { return _swapWaits; }
  bool logsPictures() const override { return _logsPictures; }

 private:
  engine::Canvas& _canvas;
  bool _swapWaits;
  bool _logsPictures;
};

}  // namespace host
