#pragma once

#include <functional>

#include "engine/ui/Layout.h"
#include "menu/draw/Spin.h"
#include "menu/shared/SubScreen.h"

// The lucky draw, an overlay: a light runs round ten prizes and stops on the one that is won.
class MyDraw : public SubScreen {
 public:
  static MyDraw* create() { return engine::create<MyDraw>(); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;
  void update(float dt) override;

 private:
  bool isBusy() const override { return _busy || _drawRequest; }

  void buildRing();
  void showPrizes() const;
  void resetDrawCost() const;
  void drawBarUpdate() const;
  void runCountdown() const;

  void pressDraw();
  void pressRefresh();
  void closeDraw();
  void startTutorialDraw();

  void initDraw();
  void runDraw(float dt);
  void setReword(int code);
  void afterReward();

  engine::ui::Layout _ui;
  engine::Node* _prizeRing = nullptr;
  engine::Node* _moveFrame = nullptr;  // the highlight
  Spin _spin;
  int _winner = 0;
  bool _drawRequest = false;  // a draw is paid for, and starts in the next frame
  bool _spinning = false;
  bool _busy = false;  // from the start of a draw until its reward popup closes
};
