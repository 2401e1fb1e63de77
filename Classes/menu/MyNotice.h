#pragma once

#include <cstdint>

#include "core/notice.h"
#include "engine/ui/Layout.h"

// The strip on which a notice crosses the screen. It goes by the wall clock, so that it keeps its
// time while its scene is off stage.
class MyNotice : public notice::Banner {
 public:
  static MyNotice* create() { return engine::create<MyNotice>(); }

  bool init() override;
  void reinit(int menuType, std::function<void()> callback) override;
  void update(float dt) override;

  void setString(std::string text) override;
  void checkEnd() override;

 private:
  float elapsed() const;
  void pose(float time);

  engine::ui::Layout _ui;
  int64_t _startTime = 0;  // milliseconds
  float _showTime = 0;     // seconds until the text has passed
};
