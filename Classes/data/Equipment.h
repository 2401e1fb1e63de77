#pragma once

#include <array>
#include <string>

#include "data/Grade.h"

inline constexpr int EQUIP_COUNT = 42;
inline constexpr int EQUIP_MAX_LEVEL = 19;
inline constexpr int EQUIP_SLOT_COUNT = 3;
inline constexpr int EQUIP_PARAMETER_COUNT = 3;
inline constexpr int NO_EQUIP = -1;  // in an empty slot

// The piece that the lucky draw's lesson gives and the equipment's lesson puts on.
inline constexpr int LESSON_EQUIP = 32;

// The stored level of a piece that is owned but has not been looked at.
inline constexpr int EQUIP_UNSEEN = -2;

// What a piece does. The number is also that of its icon.
enum EquipKind : int {
  // One effect each, in a plain and a strong form.
  KIND_SCORE,
  KIND_SCORE_STRONG,
  KIND_BLOCK_SCORE,
  KIND_BLOCK_SCORE_STRONG,
  KIND_FLY_SCORE,
  KIND_FLY_SCORE_STRONG,
  KIND_GOLD,
  KIND_GOLD_STRONG,
  KIND_DIAMOND,
  KIND_DIAMOND_STRONG,
  KIND_FLY_DIAMOND,
  KIND_FLY_DIAMOND_STRONG,
  KIND_FLY_GOLD,
  KIND_FLY_GOLD_STRONG,
  KIND_MAGNET,
  KIND_MAGNET_STRONG,
  KIND_GIANT,
  KIND_GIANT_STRONG,
  KIND_SPRINT,
  KIND_SPRINT_STRONG,
  KIND_FEVER_GAUGE,
  KIND_FEVER_GAUGE_STRONG,
  KIND_FEVER_SCORE,
  KIND_FEVER_SCORE_STRONG,
  KIND_ROPE_SCORE,
  KIND_ROPE_SCORE_STRONG,
  KIND_DOUBLE_JUMP_SCORE,
  KIND_DOUBLE_JUMP_SCORE_STRONG,
  KIND_START_SPRINT,
  KIND_START_SPRINT_STRONG,
  KIND_SPEED_CRYSTAL,
  KIND_SPEED_CRYSTAL_STRONG,
  KIND_HASTE_COST,
  KIND_HASTE_COST_STRONG,

  // Several effects.
  KIND_ALL_SCORES = 34,
  KIND_GOLD_AND_DIAMOND,
  KIND_BOTH_FLIERS,
  KIND_ALL_DURATIONS,
  KIND_FEVER_GAUGE_AND_SCORE,
  KIND_JUMP_AND_ROPE_SCORE,
  KIND_START_SPRINT_AND_JUMP,
  KIND_SPEED_CRYSTAL_AND_HASTE_COST,
  KIND_AUTO_ESCALATOR,
  KIND_HIT_DIAMOND_AND_LIFE,
  KIND_AIR_JUMP_SCORE_AND_JUMP,
  KIND_TIMED_GOLDEN_TOUCH,
  KIND_EXTREME_TIME_AND_IDLE,
  KIND_SCORE_AND_JUMP,

  KIND_EXTREME_TIME = 48,
  KIND_EXTREME_TIME_STRONG
};

// One number of a piece. A negative base says that the piece has no such number.
struct EquipParameter {
  float base = -1;
  float step = 0;  // for each counted level
};

template <class T>
using EquipTable = std::array<T, EQUIP_COUNT>;
template <size_t WIDTH>
using EquipTexts = EquipTable<std::array<std::string, WIDTH>>;

// The source text of the pieces that boxes and the lucky draw may give.
inline const std::string EQUIP_SOURCE_BOX = "通过装备箱随机获得";

extern const EquipTable<std::string> EQUIP_NAME;
extern const EquipTable<std::string> EQUIP_GRADE;
extern const EquipTable<std::string> EQUIP_SOURCE_TEXT;
extern const EquipTable<EquipKind> EQUIP_ICON_INDEX;
extern const EquipTable<std::array<EquipParameter, 2>> EQUIP_TABLE;

// The effect texts. An empty one ends its list.
extern const EquipTexts<3> EQUIP_EFFECT_DESC;      // the lines of a piece that is not owned
extern const EquipTexts<4> EQUIP_EFFECT_LINE;      // before and after value 0; line 2; line 3
extern const EquipTexts<3> EQUIP_NEXT_LEVEL_TEXT;  // the labels of the next level's values
extern const EquipTexts<2> EQUIP_EFFECT_UNIT;      // of values 0 and 1

// The name of the piece's picture in the sheet "equip.plist".
std::string equipIconFrame(int equip);

// The value of parameter 0, 1 or 2 of a piece at a level; -1 if the piece has no such parameter.
float getEquipEffectValue(int equip, int parameter, int level);
