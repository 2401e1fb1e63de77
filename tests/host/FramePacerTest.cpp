#include "host/FramePacer.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using host::FramePacer;
using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr Clock::duration INTERVAL = Clock::duration(1s) / 60;
// In which 59.94 Hz falls behind the steps by more than one.
constexpr Clock::duration PLAYED = 20s;

struct Rate {
  double hertz;
  int mostStepsPerPicture;  // at a display slower than the steps, now and then two
};

// On a display of each rate, with pictures that fall anywhere in a step: the game keeps time, runs
// ahead of each picture by less than a step, and what is drawn moves on by exactly as long as
// passed between the pictures.
TEST(FramePacerTest, KeepsTimeAndMovesEvenlyAtEveryRate) {
  for (const Rate rate :
       {Rate{59.94, 2}, {60, 1}, {75, 1}, {90, 1}, {120, 1}, {144, 1}, {165, 1}, {240, 1}}) {
    SCOPED_TRACE(rate.hertz);
    const Clock::time_point start = Clock::time_point(3s);
    const auto refresh =
        std::chrono::round<Clock::duration>(std::chrono::duration<double>(1 / rate.hertz));
    FramePacer pacer(INTERVAL, start);
    int steps = 0;
    int most = 0;
    std::optional<double> lastDrawn;
    for (Clock::time_point shown = start + INTERVAL / 3; shown - start < PLAYED; shown += refresh) {
      const int taken = pacer.takeStepsFor(shown);
      steps += taken;
      most = std::max(most, taken);
      ASSERT_GE(pacer.lastStep(), shown);
      ASSERT_LT(pacer.lastStep() - INTERVAL, shown);
      const double drawn = (steps - 1.0 + pacer.stepFraction(shown)) * (INTERVAL / 1.0ns);
      if (lastDrawn) {
        ASSERT_NEAR(drawn - *lastDrawn, refresh / 1.0ns, 1e3);  // within 1 µs
      }
      lastDrawn = drawn;
    }
    EXPECT_NEAR(steps, PLAYED / INTERVAL, 1);
    EXPECT_EQ(most, rate.mostStepsPerPicture);
  }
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
