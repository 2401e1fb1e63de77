#pragma once

#include "data/LocalTime.h"
#include "data/SaveData.h"
#include "engine/base/Clock.h"
#include "engine/base/Store.h"
#include "tests/support/Stage.h"

// A fixture with a fresh save in memory, an empty stage, and a clock that stands on a Monday at
// ten.
class SaveTest : public StageTest {
 protected:
  static constexpr std::chrono::seconds MONDAY_AT_TEN{1736128800};

  SaveTest() {
    engine::setWallClock(MONDAY_AT_TEN);
    engine::store::close();
    SaveData::init();
  }

  static void pass(std::chrono::microseconds time) {
    engine::setWallClock(engine::wallClock() + time);
  }
};
