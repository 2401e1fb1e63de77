#include "host/FramePacer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using host::FramePacer;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr Clock::duration INTERVAL = Clock::duration(1s) / 60;

// The steps before each picture of ten seconds, on a screen whose refresh a picture waits for.
std::vector<int> stepsOnScreenOf(int hertz) {
  const Clock::duration refresh = Clock::duration(1s) / hertz;
  FramePacer pacer(INTERVAL, {});
  std::vector<int> steps;
  for (Clock::time_point now; now.time_since_epoch() < 10s;) {
    now = std::max(now, pacer.nextStep());
    steps.push_back(pacer.takeDueSteps(now));
    now += refresh - now.time_since_epoch() % refresh;
  }
  return steps;
}

TEST(FramePacerTest, StepsSixtyTimesASecondOnAnyScreen) {
  for (const int hertz : {20, 30, 50, 60, 75, 144, 1000}) {
    const std::vector<int> steps = stepsOnScreenOf(hertz);
    EXPECT_NEAR(std::accumulate(steps.begin(), steps.end(), 0), 600, 3) << hertz;
    EXPECT_GE(std::ranges::min(steps), 1) << hertz;
    EXPECT_LE(std::ranges::max(steps), (60 + hertz - 1) / hertz) << hertz;
  }
}

TEST(FramePacerTest, AStallIsNotReplayed) {
  FramePacer pacer(INTERVAL, {});
  const Clock::time_point late(5s);
  EXPECT_EQ(pacer.takeDueSteps(late), FramePacer::MOST_STEPS_PER_PICTURE);
  EXPECT_EQ(pacer.takeDueSteps(late + INTERVAL / 2), 0);
  EXPECT_EQ(pacer.takeDueSteps(late + INTERVAL), 1);
}

}  // namespace
