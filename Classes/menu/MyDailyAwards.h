#pragma once

#include "core/VqScene.h"
#include "engine/ui/Layout.h"

// The seven-day cycle of login awards. The main menu leads here on the first visit of a day, and
// claiming the award leads back.
class MyDailyAwards : public vq::VqScene {
 public:
  static MyDailyAwards* create() { return engine::create<MyDailyAwards>(); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;

  // Pays today's award, unless it has been received.
  void getRewards();

 private:
  engine::ui::Layout _ui;
};
