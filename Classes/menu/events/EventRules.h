#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "data/task.h"
#include "menu/shared/Payout.h"

// What the events pay, and when. Each `claim` pays only what is due and unclaimed, and answers
// whether it did.

// A gift on the day of the first start, and another on the day after.
namespace gift {

enum Day : int { FIRST, SECOND };

std::span<const Payout> contentsOf(Day day);

// Days since the first start.
int today();

bool isDue(Day day);
bool claim(Day day);

}  // namespace gift

// Five gifts a day, each for the time played since the one before.
namespace onlinegift {

struct Stage {
  int seconds;
  Payout payout;
};

inline constexpr int STAGE_COUNT = 5;
inline constexpr std::array<Stage, STAGE_COUNT> STAGES = {{
    {180, Payout::gold(2000)},
    {300, Payout::tickets(1)},
    {300, Payout::gold(5000)},
    {300, Payout::tickets(1)},
    {300, Payout::diamonds(88)},
}};

// None once the day's last is claimed.
std::optional<int> currentStage();

// Of the current stage; 0 when it is due.
int secondsLeft(int stage);

bool isDue();
bool claim(int stage);

}  // namespace onlinegift

// Rewards for the best classic score.
namespace highscore {

struct Row {
  int score;
  Payout payout;
};

inline constexpr int ROW_COUNT = 6;
inline constexpr std::array<Row, ROW_COUNT> ROWS = {{
    {50'000, Payout::gold(2000)},
    {100'000, Payout::gold(3000)},
    {150'000, Payout::gold(5000)},
    {300'000, Payout::gold(10000)},
    {500'000, Payout::diamonds(200)},
    {1'000'000, Payout::diamonds(400)},
}};

bool isClaimed(int row);
bool isDue(int row);
bool isAnyDue();
bool claim(int row);

}  // namespace highscore

// The newcomer's ladder of tasks, worked through a group at a time, and the reward at its top.
namespace growth {

struct Task {
  std::string_view text;
  int target;
  Payout payout;
};

// By `GrowKind`.
inline constexpr int TASK_COUNT = GROW_DRAWS + 1;
inline constexpr std::array<Task, TASK_COUNT> TASKS = {{
    {"完成2次经典模式", 2, Payout::gold(1000)},
    {"进入1次奖励模式", 1, Payout::gold(1000)},
    {"使用1次前置道具", 1, Payout::gold(1000)},
    {"完成2次极限模式", 2, Payout::gold(1000)},
    {"极限模式中坚持20秒", 20, Payout::diamonds(10)},
    {"极限模式中累计获得30个加速水晶", 30, Payout::diamonds(15)},
    {"任意角色提升1级", 1, Payout::gold(1000)},
    {"任意宠物提升1级", 1, Payout::gold(1000)},
    {"任意装备提升1级", 1, Payout::diamonds(10)},
    {"参加1次每日竞赛", 1, Payout::diamonds(20)},
    {"完成3个每日任务", 3, Payout::diamonds(20)},
    {"完成5个成就", 5, Payout::diamonds(30)},
    {"拥有3个以上装备", 3, Payout::diamonds(30)},
    {"累计进行5次抽奖", 5, Payout::diamonds(58)},
}};

inline constexpr Payout FINAL_PAYOUT = Payout::tickets(5);

bool isGrowTaskRewardGet(int task);
int claimedCount();

// None once every task is claimed.
std::optional<int> getCurrentGrowTaskGroup();

// The task in a row of a group. The last group has no third.
std::optional<GrowKind> taskAt(int group, int row);

// Of a row of the current group.
int getGrowTaskProgress(int row);

bool isDue(GrowKind task);
bool claim(GrowKind task);

bool isFinalClaimed();
bool isFinalDue();
bool claimFinal();

bool isAnyDue();

}  // namespace growth
