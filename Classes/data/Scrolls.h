#pragma once

#include <array>
#include <string_view>

// What a mystery scroll gives the next classic run.
enum ScrollType : int {
  SCROLL_NONE = -1,
  SCROLL_SPRINT_200,
  SCROLL_SPRINT_400,
  SCROLL_SPRINT_600,
  SCROLL_SPRINT_1200,
  SCROLL_SPRINT_2000,
  SCROLL_GOLD_10,
  SCROLL_GOLD_20,
  SCROLL_GOLD_30,
  SCROLL_GOLD_50,
  SCROLL_GOLD_100,
  SCROLL_SCORE_10,
  SCROLL_SCORE_20,
  SCROLL_SCORE_30,
  SCROLL_SCORE_50,
  SCROLL_SCORE_100,
  SCROLL_GUEST_HERO,
  SCROLL_SHIELD,
  SCROLL_MAGNET,
  SCROLL_GOLDEN_TOUCH,
  SCROLL_COUNT
};

inline constexpr int SCROLL_GOLDEN_TOUCH_ALIAS = 19;  // never drawn, but a save may hold it

inline constexpr std::array<std::string_view, SCROLL_COUNT> SCROLL_NAME = {
    "开局冲刺200米",      "开局冲刺400米",   "开局冲刺600米",    "开局超级冲刺1200米",
    "开局超级冲刺2000米", "金币增加10%",     "金币增加20%",      "金币增加30%",
    "金币增加50%",        "金币增加100%",    "表现得分增加10%",  "表现得分增加20%",
    "表现得分增加30%",    "表现得分增加50%", "表现得分增加100%", "满级海棠登场",
    "开局保护盾",         "开局20秒磁铁",    "点石成金"};

// The odds of each, in percent.
inline constexpr std::array<float, SCROLL_COUNT> SCROLL_WEIGHT = {11, 8, 5, 2, 1, 11, 8, 5, 2, 1,
                                                                  11, 8, 5, 2, 1, 3,  5, 5, 5};
