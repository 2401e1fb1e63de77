/*
 * Describes the competition of each weekday in constant tables and tells which rules that day's
 * run follows. The goal, its unit and the three results to reach share the weekday as index, so a
 * day's entries must change together. The rewards depend on the tier alone and are the same every
 * day.
 */
#pragma once

#include <array>
#include <string_view>

#include "data/LocalTime.h"

// The daily competition, by weekday.

inline constexpr int COMPETITION_TIER_COUNT = 3;
inline constexpr int COMPETITION_CLOSING_HOUR = 21;

template <class T>
using WeekTable = std::array<T, WEEKDAY_COUNT>;

inline constexpr WeekTable<std::string_view> COMPETITION_GOAL = {
    "在单局游戏中，奔跑距离①", "在单局游戏中，获得高分②",      "在单局游戏中，获得高分①",
    "在单局游戏中，奔跑距离②", "在单局游戏中，使用二段跳次数", "在单局游戏中，破坏方块个数",
    "在单局游戏中，获得高分①"};

// The fourth entry, for instance, pairs metres with a running distance above and with 400, 700 and
// 1000 below.
inline constexpr WeekTable<std::string_view> COMPETITION_UNIT = {"米", "分", "分", "米",
                                                                 "次", "个", "分"};

// The results that earn the day's rewards.
inline constexpr WeekTable<std::array<int, COMPETITION_TIER_COUNT>> COMPETITION_TIER_GOAL = {{
    {1000, 2000, 3000},
    {10000, 20000, 30000},
    {20000, 50000, 100000},
    {400, 700, 1000},
    {50, 100, 150},
    {20, 30, 50},
    {20000, 50000, 100000},
}};

// In gold.
inline constexpr std::array<int, COMPETITION_TIER_COUNT> COMPETITION_TIER_REWARD = {1000, 2000,
                                                                                    3000};

// The other days are run by the classic rules.
constexpr bool hasExtremeRules(Weekday day) {
  return day == TUESDAY || day == THURSDAY || day == SATURDAY;
}
