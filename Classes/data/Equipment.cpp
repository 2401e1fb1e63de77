#include "data/Equipment.h"

#include <fmt/format.h>

#include "data/Columns.h"

namespace {

struct Piece {
  std::string name;
  std::string grade;
  EquipKind kind;
  std::string source;
  std::array<EquipParameter, 2> parameters;
  std::array<std::string, 2> units;
  std::array<std::string, 3> description;
  std::array<std::string, 4> effectLine;
  std::array<std::string, 3> nextLevel;
};

constexpr const char* EXTREME_ONLY = "（仅极限模式）";

// clang-format off
const EquipTable<Piece> PIECES = {{
    // 0
    {"五彩挂饰", GRADE_TOP, KIND_ALL_SCORES, EQUIP_SOURCE_BOX,
     {{{10, 1.5f}, {200, 30}}}, {"%", "%"},
     {"表现分与方块得分大幅增加", "方块得分大幅增加"},
     {"表现分与飞圈得分增加", "", "方块得分增加"},
     {"表现分增加", "方块得分增加", "飞圈得分增加"}},
    // 1
    {"金叶护符", GRADE_TOP, KIND_GOLD_AND_DIAMOND, EQUIP_SOURCE_BOX,
     {{{10, 1.5f}, {20, 1}}}, {"%", "%"},
     {"金币获取量大幅增加", "钻石获取量大幅增加"},
     {"金币获取量增加", "", "钻石获取量增加"},
     {"金币获取量增加", "钻石获取量增加"}},
    // 2
    {"银钻指环", GRADE_TOP, KIND_BOTH_FLIERS, EQUIP_SOURCE_BOX,
     {{{0.75f, 0.1f}, {6, 0.6f}}}, {"%", "%"},
     {"飞钻出现几率大幅增加", "飞币出现几率大幅增加"},
     {"飞钻出现几率增加", "", "飞币出现几率增加"},
     {"飞钻几率增加", "飞币几率增加"}},
    // 3
    {"百战武法", GRADE_TOP, KIND_ALL_DURATIONS, EQUIP_SOURCE_BOX,
     {{{2, 0.3f}, {2, 0.3f}}}, {"秒", "秒"},
     {"磁铁持续时间大幅增加", "巨人持续时间大幅增加", "冲刺持续时间大幅增加"},
     {"磁铁、巨人持续时间增加", "", "冲刺持续时间增加"},
     {"磁铁时间增加", "巨人时间增加", "冲刺时间增加"}},
    // 4
    {"狂热圣法", GRADE_TOP, KIND_FEVER_GAUGE_AND_SCORE, EQUIP_SOURCE_BOX,
     {{{15, 0.5f}, {10, 1.5f}}}, {"%", "%"},
     {"狂热模式集气大幅缩短", "狂热模式得分大幅增加"},
     {"狂热模式集气缩短", "", "狂热模式得分增加"},
     {"狂热模式集气缩短", "狂热模式得分增加"}},
    // 5
    {"紫水晶圣钩", GRADE_TOP, KIND_JUMP_AND_ROPE_SCORE, EQUIP_SOURCE_BOX,
     {{{100, 10}, {200, 20}}}, {"分", "分"},
     {"二段跳跃时获得大量分数", "使用钩子成功时获得大量分数"},
     {"二段跳跃时获得", "", "使用钩子成功时额外获得"},
     {"二段跳时获得", "钩子成功时获得"}},
    // 6
    {"活力饮料", GRADE_TOP, KIND_START_SPRINT_AND_JUMP, EQUIP_SOURCE_BOX,
     {{{300, 25}}}, {"米"},
     {"开局获得额外的冲刺距离", "跳跃次数增加"},
     {"开局冲刺", "（不与宠物叠加）", "跳跃次数+1"},
     {"开局冲刺", "冲刺效果不与宠物叠加", "跳跃次数+1"}},
    // 7
    {"金星圣牌", GRADE_TOP, KIND_SPEED_CRYSTAL_AND_HASTE_COST, EQUIP_SOURCE_BOX,
     {{{20, 1.5f}, {20, 1.5f}}}, {"%", "%"},
     {"加速水晶效果大幅增加", "急速模式消耗大幅降低", EXTREME_ONLY},
     {"加速水晶效果增加", "", "急速模式消耗降低", EXTREME_ONLY},
     {"加速水晶效果增加", "急速模式消耗降低", EXTREME_ONLY}},
    // 8
    {"枫叶护符", GRADE_TOP, KIND_AUTO_ESCALATOR, EQUIP_SOURCE_BOX,
     {{{5, 0.1f}}}, {"秒"},
     {"每30秒出现一次超级扶梯", "扶梯出现时男主获得磁铁效果", "叶豪歌才能使用"},
     {"每30秒出现", "超级扶梯", "扶梯出现时男主获得磁铁效果", "叶豪歌才能使用"},
     {"超级扶梯出现时间", "扶梯状态获得磁铁效果", "叶豪歌才能使用"}},
    // 9
    {"魅影羽纱", GRADE_TOP, KIND_HIT_DIAMOND_AND_LIFE, EQUIP_SOURCE_BOX,
     {{{60, 2}}}, {"%"},
     {"被攻击时一定几率出现一刻飞钻", "增加海棠的生命值", "海棠才能使用"},
     {"被攻击时", "几率出现一刻飞钻", "海棠生命值+1", "海棠才能使用"},
     {"被攻击飞钻几率", "海棠生命+1", "海棠才能使用"}},
    // 10
    {"金牌神石", GRADE_TOP, KIND_TIMED_GOLDEN_TOUCH, EQUIP_SOURCE_BOX,
     {{{40, -1}, {10, 0.5f}}}, {"秒", "秒"},
     {"一定间隔内获得点石成金效果", "点石成金持续一段时间", "华星痕才能使用"},
     {"每隔", "获得点石成金效果", "点石成金效果持续", "华星痕才能使用"},
     {"点石成金间隔", "点石成金持续", "华星痕才能使用"}},
    // 11
    {"上古时计", GRADE_TOP, KIND_EXTREME_TIME_AND_IDLE, EQUIP_SOURCE_BOX,
     {{{30, 1.5f}}}, {"秒"},
     {"极限模式持续时间大幅增加", "聚气槽闲置时间增加", EXTREME_ONLY},
     {"极限模式持续时间增加", "", "聚气槽闲置时间增加1秒", EXTREME_ONLY},
     {"极限模式增加", "聚气槽闲置时间增加1秒", EXTREME_ONLY}},
    // 12
    {"飞圈雷达", GRADE_FIRST, KIND_FLY_SCORE_STRONG, EQUIP_SOURCE_BOX,
     {{{10, 1}}}, {"%"},
     {"飞圈得分大幅增加"},
     {"飞圈得分增加"},
     {"飞圈得分增加"}},
    // 13
    {"黄金挂牌", GRADE_FIRST, KIND_GOLD_STRONG, EQUIP_SOURCE_BOX,
     {{{10, 1}}}, {"%"},
     {"获得金币大幅增加"},
     {"获得金币增加"},
     {"获得金币增加"}},
    // 14
    {"水晶羽环", GRADE_FIRST, KIND_FLY_DIAMOND_STRONG, "华星痕 Lv 80 时获得",
     {{{0.75f, 0.05f}}}, {"%"},
     {"飞钻出现几率大幅增加"},
     {"飞钻出现几率增加"},
     {"飞钻几率增加"}},
    // 15
    {"磁力水晶", GRADE_FIRST, KIND_MAGNET_STRONG, EQUIP_SOURCE_BOX,
     {{{2, 0.2f}}}, {"秒"},
     {"磁铁持续时间大幅增加"},
     {"磁铁持续时间增加"},
     {"磁铁时间增加"}},
    // 16
    {"倍化秘药", GRADE_FIRST, KIND_GIANT_STRONG, EQUIP_SOURCE_BOX,
     {{{2, 0.2f}}}, {"秒"},
     {"巨人持续时间大幅增加"},
     {"巨人持续时间增加"},
     {"巨人时间增加"}},
    // 17
    {"高级跑鞋", GRADE_FIRST, KIND_SPRINT_STRONG, EQUIP_SOURCE_BOX,
     {{{2, 0.2f}}}, {"秒"},
     {"冲刺持续时间大幅增加"},
     {"冲刺持续时间增加"},
     {"冲刺时间增加"}},
    // 18
    {"狂热秘药", GRADE_FIRST, KIND_FEVER_GAUGE_STRONG, EQUIP_SOURCE_BOX,
     {{{10, 0.5f}}}, {"%"},
     {"狂热模式集气时间大幅缩短"},
     {"狂热模式集气时间缩短"},
     {"狂热模式集气缩短"}},
    // 19
    {"黄金钩刃", GRADE_FIRST, KIND_ROPE_SCORE_STRONG, EQUIP_SOURCE_BOX,
     {{{150, 15}}}, {"分"},
     {"使用钩子成功时获得更多额外分数"},
     {"使用钩子成功时额外获得"},
     {"钩子成功时得分"}},
    // 20
    {"强化弹力跑鞋", GRADE_FIRST, KIND_START_SPRINT_STRONG, EQUIP_SOURCE_BOX,
     {{{300, 15}}}, {"米"},
     {"开局冲刺获得更多的额外冲刺距离"},
     {"开局冲刺", "（不与宠物叠加）"},
     {"开局冲刺", "（不与宠物叠加）"}},
    // 21
    {"极限金环", GRADE_FIRST, KIND_SPEED_CRYSTAL_STRONG, EQUIP_SOURCE_BOX,
     {{{15, 1}}}, {"%"},
     {"加速水晶效果大幅增加", EXTREME_ONLY},
     {"加速水晶效果增加", "", EXTREME_ONLY},
     {"加速水晶效果增加", EXTREME_ONLY}},
    // 22
    {"龙鳞步履", GRADE_FIRST, KIND_HASTE_COST_STRONG, EQUIP_SOURCE_BOX,
     {{{15, 1}}}, {"%"},
     {"急速模式消耗大幅降低", EXTREME_ONLY},
     {"急速模式消耗降低", "", EXTREME_ONLY},
     {"急速模式消耗降低", EXTREME_ONLY}},
    // 23
    {"极限秘石", GRADE_FIRST, KIND_EXTREME_TIME_STRONG, EQUIP_SOURCE_BOX,
     {{{25, 1}}}, {"秒"},
     {"极限模式持续时间大幅增加", EXTREME_ONLY},
     {"极限模式持续时间增加", "", EXTREME_ONLY},
     {"极限模式增加", EXTREME_ONLY}},
    // 24
    {"银表挂饰", GRADE_SECOND, KIND_SCORE, EQUIP_SOURCE_BOX,
     {{{5, 0.5f}}}, {"%"},
     {"表现分增加"},
     {"表现分增加"},
     {"表现分增加"}},
    // 25
    {"方块挂饰", GRADE_SECOND, KIND_BLOCK_SCORE, EQUIP_SOURCE_BOX,
     {{{100, 10}}}, {"%"},
     {"方块得分增加"},
     {"方块得分增加"},
     {"方块得分增加"}},
    // 26
    {"飞圈装置", GRADE_SECOND, KIND_FLY_SCORE, "黑使魔 Lv Max 时获得",
     {{{5, 0.5f}}}, {"%"},
     {"飞圈得分增加"},
     {"飞圈得分增加"},
     {"飞圈得分增加"}},
    // 27
    {"镀金挂坠", GRADE_SECOND, KIND_GOLD, "叶栗狐 Lv Max 时获得",
     {{{5, 0.5f}}}, {"%"},
     {"获得金币增加"},
     {"获得金币增加"},
     {"获得金币增加"}},
    // 28
    {"钻石工印章", GRADE_SECOND, KIND_DIAMOND, EQUIP_SOURCE_BOX,
     {{{10, 0.25f}}}, {"%"},
     {"获得钻石增加"},
     {"获得钻石增加"},
     {"获得钻石增加"}},
    // 29
    {"水晶羽饰", GRADE_SECOND, KIND_FLY_DIAMOND, EQUIP_SOURCE_BOX,
     {{{0.5f, 0.025f}}}, {"%"},
     {"飞钻出现几率增加"},
     {"飞钻出现几率增加"},
     {"飞钻几率增加"}},
    // 30
    {"磁力匕首", GRADE_SECOND, KIND_FLY_GOLD, EQUIP_SOURCE_BOX,
     {{{4, 0.2f}}}, {"%"},
     {"飞金币出现几率增加"},
     {"飞金币出现几率增加"},
     {"飞金币几率增加"}},
    // 31
    {"磁力原石", GRADE_SECOND, KIND_MAGNET, "叶豪歌 Lv 30 时获得",
     {{{1, 0.1f}}}, {"秒"},
     {"磁铁持续时间增加"},
     {"磁铁持续时间增加"},
     {"磁铁时间增加"}},
    // 32
    {"巨人药丸", GRADE_SECOND, KIND_GIANT, EQUIP_SOURCE_BOX,
     {{{1, 0.1f}}}, {"秒"},
     {"巨人持续时间增加"},
     {"巨人持续时间增加"},
     {"巨人时间增加"}},
    // 33
    {"冲刺跑鞋", GRADE_SECOND, KIND_SPRINT, EQUIP_SOURCE_BOX,
     {{{1, 0.1f}}}, {"秒"},
     {"冲刺持续时间增加"},
     {"冲刺持续时间增加"},
     {"冲刺时间增加"}},
    // 34
    {"狂热药水", GRADE_SECOND, KIND_FEVER_GAUGE, "绵绵鼠 Lv Max 时获得",
     {{{5, 0.25f}}}, {"%"},
     {"狂热模式集气时间缩短"},
     {"狂热模式集气时间缩短"},
     {"狂热模式集气缩短"}},
    // 35
    {"觉醒药剂", GRADE_SECOND, KIND_FEVER_SCORE, EQUIP_SOURCE_BOX,
     {{{5, 0.5f}}}, {"%"},
     {"狂热模式下得分增加"},
     {"狂热模式下得分增加"},
     {"狂热模式得分增加"}},
    // 36
    {"白银钩刃", GRADE_SECOND, KIND_ROPE_SCORE, "萌萌喵 Lv Max 时获得",
     {{{100, 10}}}, {"分"},
     {"使用钩子成功时获得额外分数"},
     {"使用钩子成功时额外获得"},
     {"钩子成功时得分"}},
    // 37
    {"弹力跳鞋", GRADE_SECOND, KIND_DOUBLE_JUMP_SCORE, EQUIP_SOURCE_BOX,
     {{{40, 3}}}, {"分"},
     {"二段跳跃时获得额外分数"},
     {"二段跳跃时获得"},
     {"二段跳时获得"}},
    // 38
    {"弹力跑鞋", GRADE_SECOND, KIND_START_SPRINT, "海棠 Lv 50 时获得",
     {{{200, 10}}}, {"米"},
     {"开局冲刺获得额外冲刺距离"},
     {"开局冲刺", "（不与宠物叠加）"},
     {"开局冲刺", "（不与宠物叠加）"}},
    // 39
    {"加速指环", GRADE_SECOND, KIND_SPEED_CRYSTAL, EQUIP_SOURCE_BOX,
     {{{10, 0.5f}}}, {"%"},
     {"加速水晶效果增加", EXTREME_ONLY},
     {"加速水晶效果增加", "", EXTREME_ONLY},
     {"加速水晶效果增加", EXTREME_ONLY}},
    // 40
    {"飞龙圣鞋", GRADE_SECOND, KIND_HASTE_COST, EQUIP_SOURCE_BOX,
     {{{10, 0.5f}}}, {"%"},
     {"急速模式消耗降低", EXTREME_ONLY},
     {"急速模式消耗降低", "", EXTREME_ONLY},
     {"急速模式消耗降低", EXTREME_ONLY}},
    // 41
    {"铜制沙漏", GRADE_SECOND, KIND_EXTREME_TIME, EQUIP_SOURCE_BOX,
     {{{20, 0.5f}}}, {"秒"},
     {"极限模式持续时间增加", EXTREME_ONLY},
     {"极限模式持续时间增加", "", EXTREME_ONLY},
     {"极限模式增加", EXTREME_ONLY}},
}};
// clang-format on

}  // namespace

const EquipTable<std::string> EQUIP_NAME = columnOf(PIECES, &Piece::name);
const EquipTable<std::string> EQUIP_GRADE = columnOf(PIECES, &Piece::grade);
const EquipTable<std::string> EQUIP_SOURCE_TEXT = columnOf(PIECES, &Piece::source);
const EquipTable<EquipKind> EQUIP_ICON_INDEX = columnOf(PIECES, &Piece::kind);
const EquipTable<std::array<EquipParameter, 2>> EQUIP_TABLE = columnOf(PIECES, &Piece::parameters);
const EquipTexts<3> EQUIP_EFFECT_DESC = columnOf(PIECES, &Piece::description);
const EquipTexts<4> EQUIP_EFFECT_LINE = columnOf(PIECES, &Piece::effectLine);
const EquipTexts<3> EQUIP_NEXT_LEVEL_TEXT = columnOf(PIECES, &Piece::nextLevel);
const EquipTexts<2> EQUIP_EFFECT_UNIT = columnOf(PIECES, &Piece::units);

std::string equipIconFrame(int equip) {
  return fmt::format("equip_{:02}.png", static_cast<int>(EQUIP_ICON_INDEX[equip]));
}

float getEquipEffectValue(int equip, int parameter, int level) {
  constexpr float NO_VALUE = -1;
  if (parameter == 2) {
    // The pieces with three effects give the third the value of the first.
    const EquipKind kind = EQUIP_ICON_INDEX[equip];
    if (kind != KIND_ALL_SCORES && kind != KIND_ALL_DURATIONS) return NO_VALUE;
    parameter = 0;
  }
  const auto [base, step] = EQUIP_TABLE[equip][parameter];
  const int countedLevel = level > 1 ? level + 1 : level;
  return base < 0 ? NO_VALUE : base + step * countedLevel;
}
