#pragma once

#include <array>
#include <string>

#include "data/Grade.h"
#include "data/Price.h"
#include "engine/base/Geometry.h"

// The heroes and the pets. Levels are zero-based: the player sees one more.

enum HeroId : int {
  HERO_YEHAOGE,
  HERO_HAITANG,
  HERO_HUAXINGHEN,
  HERO_BLADE_VANGUARD,
  HERO_FUTURE_KUNOICHI
};

enum PetId : int {
  PET_CAT,
  PET_IMP,
  PET_FOX,
  PET_MOUSE,
  PET_JADE_DRAGON,
  PET_FLAME_HOUND,
  PET_RAINBOW_DRAGON,
  PET_THUNDER_BEAST
};

inline constexpr int HERO_COUNT = 5;
inline constexpr int PET_COUNT = 8;

// The level of a hero, a pet or a piece of equipment that the player lacks.
inline constexpr int NOT_OWNED = -1;

inline constexpr engine::Size HERO_SIZE{88, 100};
inline constexpr engine::Vec2 NO_POINT{-99999, -99999};

template <class T>
using HeroTable = std::array<T, HERO_COUNT>;
template <class T>
using PetTable = std::array<T, PET_COUNT>;

inline const HeroTable<std::string> HERO_NAME = {"叶豪歌", "海棠", "华星痕", "刀影先锋",
                                                 "未来忍姬"};
inline const HeroTable<std::string> HERO_GRADE = {GRADE_THIRD, GRADE_SECOND, GRADE_FIRST,
                                                  GRADE_FIRST, GRADE_TOP};
inline constexpr HeroTable<bool> HERO_IS_FEMALE = {false, true, false, false, true};
inline constexpr HeroTable<Price> HERO_PRICE = {Price::gold(0), Price::gold(48888),
                                                Price::diamonds(1500), Price::diamonds(1500),
                                                Price::diamonds(1500)};
inline constexpr HeroTable<int> HERO_PIECE_NEED = {0, 10, 20, 20, 40};
inline constexpr HeroTable<int> HERO_MAX_LEVEL = {29, 39, 49, 49, 59};

// The levels that bring an extra life, the equipment `HERO_EQUIP_ID` and the awakening skill.
inline constexpr HeroTable<int> HERO_LIFE_LEVEL = {9, 19, 29, 29, 29};
inline constexpr HeroTable<int> HERO_EQUIP_LEVEL = {19, 29, 39, 39, 39};
inline constexpr HeroTable<int> HERO_SKILL_LEVEL = HERO_MAX_LEVEL;
inline constexpr HeroTable<int> HERO_EQUIP_ID = {39, 40, 27, 19, 25};

inline const PetTable<std::string> PET_NAME = {"萌萌喵",   "黑使魔",   "叶栗狐",   "绵绵鼠",
                                               "碧玉神龙", "赤炎神犬", "七彩灵龙", "雷光兽"};
inline const PetTable<std::string> PET_GRADE = {GRADE_THIRD,  GRADE_THIRD, GRADE_SECOND,
                                                GRADE_SECOND, GRADE_FIRST, GRADE_FIRST,
                                                GRADE_TOP,    GRADE_TOP};
inline constexpr PetTable<Price> PET_PRICE = {
    Price::gold(0),     Price::gold(15888), Price::gold(48888), Price::gold(48888),
    Price::gold(48888), Price::gold(48888), Price::gold(48888), Price::gold(48888)};
inline constexpr PetTable<int> PET_PIECE_NEED = {0, 10, 10, 10, 20, 20, 40, 40};
inline constexpr PetTable<int> PET_MAX_LEVEL = {29, 29, 29, 29, 39, 39, 49, 49};

// The level that brings the equipment `PET_EQUIP_ID`.
inline constexpr PetTable<int> PET_EQUIP_LEVEL = PET_MAX_LEVEL;
inline constexpr PetTable<int> PET_EQUIP_ID = {40, 34, 35, 38, 20, 15, 18, 14};

// The heroes whom the fox gives its bonus.
inline constexpr HeroTable<bool> PET2_COMBO_HERO = HERO_IS_FEMALE;
