#include "data/Quests.h"

#include <fmt/core.h>

#include <vector>

#include "data/Columns.h"
#include "data/Random.h"

namespace {

constexpr int TIER_COUNT = 3;

// The tasks of one event.
struct Family {
  std::string_view text;              // with a place for the goal
  std::array<int, TIER_COUNT> goals;  // by tier; 0 where there is no task
  Currency currency;
  QuestPool pool;
  ProgressMode mode;
  QuestGoTo goTo;
};

// By `TaskEvent`. Saves hold the tasks' row numbers, so new ones go at the end.
// clang-format off
constexpr Family FAMILIES[] = {
    {"累计完成{}次经典模式游戏",
     {1, 2, 3}, CURRENCY_GOLD, POOL_CLASSIC, PROGRESS_ADDS, GOTO_CLASSIC},
    {"在一局经典模式游戏中获得{}得分",
     {25000, 40000, 60000}, CURRENCY_DIAMOND, POOL_CLASSIC, PROGRESS_REPLACES, GOTO_CLASSIC},
    {"在一局经典模式游戏中奔跑{}米的距离",
     {1000, 1500, 2000}, CURRENCY_GOLD, POOL_CLASSIC, PROGRESS_REPLACES, GOTO_CLASSIC},
    {"使用女性角色在一局经典模式游戏中奔跑{}米的距离",
     {1000, 1500, 2000}, CURRENCY_DIAMOND, POOL_CLASSIC, PROGRESS_REPLACES, GOTO_CLASSIC},
    {"在一局经典模式游戏中获得{}金币",
     {200, 300, 400}, CURRENCY_GOLD, POOL_CLASSIC, PROGRESS_REPLACES, GOTO_CLASSIC},
    {"在经典模式中使用{}次神秘祝福进行游戏",
     {2, 3, 4}, CURRENCY_GOLD, POOL_CLASSIC, PROGRESS_ADDS, GOTO_CLASSIC},
    {"在一局经典模式游戏中进入{}次狂热模式",
     {2, 3, 4}, CURRENCY_DIAMOND, POOL_CLASSIC, PROGRESS_REPLACES, GOTO_CLASSIC},
    {"在经典模式游戏中累计冲刺{}米的距离",
     {300, 400, 500}, CURRENCY_GOLD, POOL_CLASSIC, PROGRESS_ADDS, GOTO_CLASSIC},
    {"在经典模式游戏中累计获得{}的金币",
     {500, 1000, 1500}, CURRENCY_GOLD, POOL_CLASSIC, PROGRESS_ADDS, GOTO_CLASSIC},
    {"累计完成{}次极限模式游戏",
     {1, 2, 3}, CURRENCY_GOLD, POOL_EXTREME, PROGRESS_ADDS, GOTO_EXTREME},
    {"在一局极限模式游戏中获得{}得分",
     {10000, 30000, 50000}, CURRENCY_DIAMOND, POOL_EXTREME, PROGRESS_REPLACES, GOTO_EXTREME},
    {"在一局极限模式游戏中获得{}金币",
     {200, 300, 500}, CURRENCY_GOLD, POOL_EXTREME, PROGRESS_REPLACES, GOTO_EXTREME},
    {"在一局极限模式游戏中获得{}加速道具",
     {50, 70, 120}, CURRENCY_GOLD, POOL_EXTREME, PROGRESS_REPLACES, GOTO_EXTREME},
    {"在极限模式游戏中累计获得{}的金币",
     {500, 1000, 1500}, CURRENCY_DIAMOND, POOL_EXTREME, PROGRESS_ADDS, GOTO_EXTREME},
    {"在经典模式和极限模式游戏中累计获取{}个道具",
     {5, 10, 15}, CURRENCY_GOLD, POOL_ITEMS, PROGRESS_ADDS, GOTO_EXTREME},
    {"累计完成{}次人物升级",
     {3, 4, 5}, CURRENCY_GOLD, POOL_MENUS, PROGRESS_ADDS, GOTO_HERO_SHOP},
    {"累计完成{}次宠物升级",
     {3, 4, 5}, CURRENCY_GOLD, POOL_MENUS, PROGRESS_ADDS, GOTO_PET_SHOP},
    {"累计完成{}次夺宝模式游戏",
     {2, 3, 4}, CURRENCY_DIAMOND, POOL_TREASURE, PROGRESS_ADDS, GOTO_TREASURE},
    {"累计完成{}次抽奖",
     {1, 2, 4}, CURRENCY_DIAMOND, POOL_MENUS, PROGRESS_ADDS, GOTO_DRAW},
    {"累计完成{}次装备升级",
     {0, 3, 0}, CURRENCY_GOLD, POOL_MENUS, PROGRESS_ADDS, GOTO_EQUIP},
    {"累计领取{}次神秘豪礼",
     {2, 3, 4}, CURRENCY_DIAMOND, POOL_MENUS, PROGRESS_ADDS, GOTO_EVENTS},
};
// clang-format on

// By currency, then tier.
constexpr int REWARDS[][TIER_COUNT] = {{1200, 1500, 1800}, {20, 25, 30}};

auto allRows() {
  std::array<QuestProperty, QUEST_TYPE_COUNT> rows{};
  size_t type = 0;
  for (int event = 0; const Family& family : FAMILIES) {
    for (const QuestTier tier : {TIER_EASY, TIER_MIDDLE, TIER_HARD}) {
      if (family.goals[tier] == 0) continue;
      rows.at(type++) = {family.goals[tier],
                         tier,
                         REWARDS[family.currency][tier],
                         family.currency,
                         static_cast<TaskEvent>(event),
                         family.pool,
                         family.mode,
                         family.goTo};
    }
    ++event;
  }
  return rows;
}

std::string describe(const QuestProperty& quest) {
  return fmt::format(fmt::runtime(FAMILIES[quest.event].text), quest.goal);
}

bool paysDiamonds(const QuestProperty& quest) {
  return quest.rewardCurrency == CURRENCY_DIAMOND;
}

template <class Test>
const QuestProperty& drawAmong(Test isCandidate) {
  std::vector<const QuestProperty*> candidates;
  for (const QuestProperty& quest : QUEST_PROPERTY) {
    if (isCandidate(quest)) candidates.push_back(&quest);
  }
  return *randomElement(candidates);
}

}  // namespace

const std::array<QuestProperty, QUEST_TYPE_COUNT> QUEST_PROPERTY = allRows();
const std::array<std::string, QUEST_TYPE_COUNT> QUEST_DESCRIPTION =
    columnOf(QUEST_PROPERTY, describe);

std::array<int, DAILY_TASK_COUNT> drawDailyTasks() {
  using Quest = const QuestProperty&;
  Quest first = drawAmong([](Quest q) { return q.pool <= POOL_EXTREME && q.tier == TIER_MIDDLE; });
  Quest second = drawAmong([&](Quest q) {
    return q.pool <= POOL_EXTREME && q.event != first.event &&
           !(paysDiamonds(first) && paysDiamonds(q));
  });
  Quest third = drawAmong([&](Quest q) {
    return q.pool <= POOL_ITEMS && q.event != first.event && q.event != second.event &&
           paysDiamonds(q) != (paysDiamonds(first) || paysDiamonds(second));
  });
  Quest treasure = drawAmong([](Quest q) { return q.pool == POOL_TREASURE; });
  Quest fifth = drawAmong([](Quest q) { return q.pool == POOL_MENUS; });
  Quest sixth = drawAmong([&](Quest q) {
    return q.pool == POOL_MENUS && q.event != fifth.event && paysDiamonds(q) != paysDiamonds(fifth);
  });

  return columnOf(std::array{&first, &second, &third, &treasure, &fifth, &sixth},
                  [](const QuestProperty* quest) -> int { return quest - QUEST_PROPERTY.data(); });
}
