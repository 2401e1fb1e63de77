#pragma once

#include <cstdint>

// Every day-based rule runs on UTC+8, whatever the machine's time zone.

enum Weekday : int { MONDAY, TUESDAY, WEDNESDAY, THURSDAY, FRIDAY, SATURDAY, SUNDAY };

inline constexpr int WEEKDAY_COUNT = 7;
inline constexpr int SECONDS_PER_HOUR = 3600;
inline constexpr int SECONDS_PER_DAY = 24 * SECONDS_PER_HOUR;

// Seconds since 1970-01-01 00:00, local time.
int64_t getLocalTime();

// Days since then.
int getLocalDay();

Weekday getWeekday();

// 0 to 23.
int getLocalHour();

// Milliseconds of the wall clock, for measuring intervals. Safe on any thread.
int64_t getNowMillis();
