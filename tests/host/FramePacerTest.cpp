#include "host/FramePacer.h"

#include <gmock/gmock.h>

namespace {

using host::FramePacer;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr Clock::duration INTERVAL = Clock::duration(1s) / 60;

TEST(FramePacerTest, RunsAheadOfEachPictureByLessThanAStep) {
  FramePacer pacer(INTERVAL, {});
  int steps = 0;
  for (Clock::time_point shown; shown.time_since_epoch() < 10s;
       shown += Clock::duration(1s) / 144) {
    steps += pacer.takeStepsFor(shown);
    ASSERT_GE(pacer.lastStep(), shown);
    ASSERT_LT(pacer.lastStep() - INTERVAL, shown);
    const std::chrono::duration<double> sinceSecondLast = shown - (pacer.lastStep() - INTERVAL);
    ASSERT_NEAR(pacer.stepFraction(shown), sinceSecondLast / INTERVAL, 1e-6);
  }
  EXPECT_EQ(steps, 600);
}

TEST(FramePacerTest, AStallIsNotReplayed) {
  FramePacer pacer(INTERVAL, {});
  const Clock::time_point late = Clock::time_point(5s) + INTERVAL / 4;
  EXPECT_EQ(pacer.takeStepsFor(late), FramePacer::MOST_STEPS_PER_PICTURE);
  EXPECT_NEAR(pacer.stepFraction(late), 0.25, 1e-3);
  EXPECT_EQ(pacer.takeStepsFor(late + INTERVAL / 2), 0);
  EXPECT_EQ(pacer.takeStepsFor(late + INTERVAL), 1);
}

}  // namespace
