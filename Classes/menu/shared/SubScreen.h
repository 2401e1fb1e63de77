#pragma once

#include <functional>

#include "core/gamemenu.h"

// A screen that another one opens, as an overlay or pushed, and that hands back when it is closed.
class SubScreen : public vq::VqScene {
 public:
  // Plays the music and keeps the callback.
  void reinit(int menuType, std::function<void()> callback) override;

 protected:
  // Whether something that is paid for has yet to be handed over. A second purchase, or leaving,
  // would lose it.
  virtual bool isBusy() const { return false; }

  // The button does nothing while the screen is busy.
  void bind(engine::Node* button, std::function<void()> action) const;

  void handBack() const;
  void closeOverlay();

  // --- For a pushed screen ---

  void closePushed() const;

  // This screen is re-entered when that one closes.
  void detourTo(gamemenu::MenuType screen);

  // That screen takes this one's place, and its hand-back.
  void giveWayTo(gamemenu::MenuType screen) const;

  std::function<void()> _back;
};
