#include "data/LocalTime.h"

#include "engine/base/Clock.h"

int64_t getLocalTime() {
  constexpr int UTC_OFFSET = 8 * SECONDS_PER_HOUR;
  return engine::wallClockSeconds() + UTC_OFFSET;
}

int getLocalDay() {
  return static_cast<int>(getLocalTime() / SECONDS_PER_DAY);
}

Weekday getWeekday() {
  constexpr Weekday FIRST_DAY = THURSDAY;
  return static_cast<Weekday>((getLocalDay() + FIRST_DAY) % WEEKDAY_COUNT);
}

int getLocalHour() {
  return static_cast<int>(getLocalTime() % SECONDS_PER_DAY / SECONDS_PER_HOUR);
}

int64_t getNowMillis() {
  return engine::wallClockMillis();
}
