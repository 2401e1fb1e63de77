/*
 * Writes each achievement as one row and splits the rows into the column tables that the rest of
 * the game reads. `columnOf` pulls one member out of every row, and `allNames` formats the text of
 * every tier once into a flat array. The exported tables may be filled only during static
 * initialisation, so initialisers in other units must not rely on them.
 */
#include "data/Achievements.h"

#include <fmt/core.h>

#include "data/Columns.h"

namespace {

// Only its position ties a row to its id. A row left out shifts all those after it and leaves an
// empty one at the end, without a compile error.
struct Achievement {
  std::string_view text;  // with a place for the tier's value
  bool accumulates = false;
  // Values and rewards run in parallel by tier, and places past the last tier stay 0.
  AchievementTiers values{};
  AchievementTiers rewards{};
  std::string_view unlockText{};  // takes the place of the first tier's text

  int tierCount() const {
    // Unused places are 0, so {10, 50, 100} counts as 3 tiers. Values must fill the array from the
    // front without a gap, because `name` takes this count as the limit for its index.
    return std::ranges::count_if(values, [](int value) { return value > 0; });
  }

  std::string name(int tier) const {
    if (tier == 0 && !unlockText.empty()) return std::string(unlockText);
    // The format comes from the table and is checked only when it runs: a malformed placeholder
    // throws while the tables are being built at start-up.
    return tier < tierCount() ? fmt::format(fmt::runtime(text), values[tier]) : "";
  }
};

// These two only make the rows readable; they fill `accumulates`.
constexpr bool SUM = true;
constexpr bool BEST = false;
constexpr AchievementTiers USUAL = {20, 30, 50, 70, 100};
// For rows with three values. Given to a row of five, it would leave the last two tiers with a
// reward of 0.
constexpr AchievementTiers FOR_ITEMS = {30, 60, 90};

// By `AchievementId`.
constexpr AchievementTable<Achievement> ACHIEVEMENTS = {{
    {},
    {"累计完成{}个成就", SUM, {25, 50, 100, 150, 180}, {100, 150, 200, 300, 500}},
    {"累计登录游戏{}天", SUM, {3, 5, 10, 15, 20}, USUAL},
    {"完成{}次经典模式游戏", SUM, {10, 50, 100, 500, 1000}, USUAL},
    {"经典模式游戏得分达到{}分", BEST, {50000, 100000, 500000, 1000000, 5000000}, USUAL},
    {"累计冲刺{}米", SUM, {5000, 10000, 50000, 100000, 500000}, USUAL},
    {"累计跳跃{}次", SUM, {300, 1000, 5000, 9999, 50000}, USUAL},
    {"累计完成{}次凌空飞荡", SUM, {50, 300, 1000, 2000, 5000}, USUAL},
    {"累计拾取{}个冲刺道具", SUM, {20, 50, 150, 300, 500}, USUAL},
    {"累计拾取{}个磁铁", SUM, {20, 50, 150, 300, 500}, USUAL},
    {"累计拾取{}个巨人药水", SUM, {20, 50, 150, 300, 500}, USUAL},
    {"累计使用{}次超级飞行", SUM, {5, 10, 50, 100, 200}, USUAL},
    {"累计使用{}次超级扶梯", SUM, {5, 10, 50, 100, 200}, USUAL},
    {"在一次经典模式游戏中进入{}次狂热模式", BEST, {5, 7, 10, 15, 20}, USUAL},
    {"累计进入{}次狂热模式", SUM, {50, 100, 200, 500, 999}, USUAL},
    {"累计死亡{}次", SUM, {20, 50, 100, 500, 999}, USUAL},
    {"累计完成{}次奖励模式", SUM, {10, 20, 50, 200, 999}, USUAL},
    {"奖励模式累计获得{}钻石", SUM, {200, 500, 1000, 2000, 3000}, USUAL},
    {"奖励模式累计获得{}金币", SUM, {5000, 10000, 50000, 100000, 500000}, USUAL},
    {"累计完成{}次极限模式", SUM, {10, 50, 100, 500, 1000}, USUAL},
    {"极限模式得分达到{}分", BEST, {50000, 100000, 200000, 250000, 300000}, USUAL},
    {"在极限模式中累计获得{}个加速道具", SUM, {500, 1000, 5000, 10000, 50000}, USUAL},
    {"在极限模式中累计进入{}次急速模式", SUM, {20, 50, 200, 500, 999}, USUAL},
    {"累计购买{}个超级扶梯", SUM, {10, 50, 100}, FOR_ITEMS},
    {"累计购买{}个超级飞行", SUM, {10, 50, 100}, FOR_ITEMS},
    {"累计购买{}次超级冲刺", SUM, {5, 10, 20}, FOR_ITEMS},
    {"累计购买{}次死亡冲刺", SUM, {10, 20, 50}, FOR_ITEMS},
    {"累计购买{}次分数加成", SUM, {5, 10, 20}, FOR_ITEMS},
    {"累计购买{}次保护盾", SUM, {20, 50, 100}, FOR_ITEMS},
    {"累计使用{}次点石成金", SUM, {20, 50, 100}, FOR_ITEMS},
    {"累计使用{}次神秘卷轴", SUM, {20, 50, 100}, FOR_ITEMS},
    {"累计使用{}次极速冲刺", SUM, {20, 50, 100}, FOR_ITEMS},
    {"叶豪歌达到{}级", BEST, {20, 30}, {20, 30}},
    {"海棠达到{}级", BEST, {1, 20, 30, 40}, {100, 20, 30, 50}, "开启海棠角色"},
    {"华星痕达到{}级", BEST, {1, 20, 35, 50}, {200, 20, 30, 50}, "开启华星痕角色"},
    {"黑使魔宠物达到{}级", BEST, {1, 30}, {50, 30}, "开启黑使魔宠物"},
    {"叶栗狐宠物达到{}级", BEST, {1, 20, 30}, {50, 20, 30}, "开启叶栗狐宠物"},
    {"绵绵鼠宠物达到{}级", BEST, {1, 20, 30}, {50, 20, 30}, "开启绵绵鼠宠物"},
    {"累计获得{}个装备", SUM, {5, 15, 30, 40, 45}, USUAL},
    {"强化{}个装备到10级以上", SUM, {10, 20, 30, 40, 45}, USUAL},
    {"累计消耗{}金币", SUM, {5000, 50000, 100000, 500000, 999999}, USUAL},
    {"累计消耗{}钻石", SUM, {200, 500, 2000, 5000, 9999}, USUAL},
    {"累计完成{}次抽奖", SUM, {10, 25, 100, 200, 500}, USUAL},
    {"累计领取{}次神秘豪礼", SUM, {5, 15, 30, 50, 75}, USUAL},
}};

auto allNames() {
  // Takes its type from the header's declaration, so the two sizes cannot drift apart; the const
  // has to go because the loop fills it.
  std::remove_const_t<decltype(ACHIEVEMENT_NAME)> names;
  for (size_t slot = 0; slot < names.size(); ++slot) {
    // Slot 166 is 33 × 5 + 1, which is id 33 at tier 1 and reads "海棠达到20级"; slot 165, its tier 0,
    // has the unlock text. Slots 0 to 4 belong to the unused id 0 and stay empty, as that row has
    // no tiers.
    names[slot] = ACHIEVEMENTS[slot / ACHIEVEMENT_MAX_TIERS].name(slot % ACHIEVEMENT_MAX_TIERS);
  }
  return names;
}

}  // namespace

// A pointer to a member function serves as a column just like one to a field, since `columnOf`
// invokes whichever it is given.
const AchievementTable<int> ACHIEVEMENT_TYPE_COUNT =
    columnOf(ACHIEVEMENTS, &Achievement::tierCount);
const AchievementTable<bool> ACHIEVEMENT_IS_ACCUMULATE =
    columnOf(ACHIEVEMENTS, &Achievement::accumulates);
const AchievementTable<AchievementTiers> ACHIEVEMENT_VALUE =
    columnOf(ACHIEVEMENTS, &Achievement::values);
const AchievementTable<AchievementTiers> ACHIEVEMENT_REWARD =
    columnOf(ACHIEVEMENTS, &Achievement::rewards);
const std::array<std::string, ACHIEVEMENT_ID_COUNT* ACHIEVEMENT_MAX_TIERS> ACHIEVEMENT_NAME =
    allNames();
