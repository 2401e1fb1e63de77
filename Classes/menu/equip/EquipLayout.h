/*
 * Ties the equipment screen's code to its layout by naming widgets through numeric tags or text
 * names. Arrays hold widgets that the code walks by index, so the order of their entries matters
 * as much as the values.
 */
#pragma once

#include <array>

#include "menu/shared/TopBar.h"

// The widgets of the equipment screen's layout.
namespace equiplayout {

inline constexpr const char* LAYOUT = "ui/ui_iteams.json";

inline constexpr TopBar TOP_BAR{.clock = 884, .minutes = 887, .colon = 888, .seconds = 885};
inline constexpr int BACK = 274;
inline constexpr int HEART_SHOP = 8;
inline constexpr int GOLD_SHOP = 335;

inline constexpr int PREVIOUS_HERO = 318;
inline constexpr int NEXT_HERO = 321;
inline constexpr const char* HERO_PORTRAIT = "renwu_";  // and the hero's number, from 1
// Walked side by side with GRADES_ASCENDING, so both need the same order and a badge for each
// grade.
inline constexpr std::array HERO_GRADE_BADGES = {296, 299, 301, 302};  // from the lowest grade
inline constexpr std::array HERO_NAMES = {306, 307};

// Indexed by slot from 0, as are REPLACE_FRAMES.
inline constexpr std::array SLOT_BUTTONS = {323, 326, 327};
inline constexpr const char* SLOT_FRAME = "zhuangbeikuang_";  // and the slot's number, from 1
// The first slot has no lock, since it counts as open from the start.
inline constexpr int SECOND_SLOT_LOCK = 329;
inline constexpr int THIRD_SLOT_LOCK = 331;

inline constexpr int INFO_PANEL = 341;
inline constexpr int INFO_EQUIP = 357;
inline constexpr int INFO_LEVEL_UP = 364;
inline constexpr int INFO_UNEQUIP = 368;
inline constexpr int INFO_DONE = 398;
inline constexpr int INFO_CLOSE = 543;
inline constexpr int INFO_HERO_SHOP = 46890;

inline constexpr int REPLACE_PANEL = 563;
inline constexpr std::array REPLACE_FRAMES = {4556, 4558, 4559};
inline constexpr std::array REPLACE_CLOSE = {571, 577};
inline constexpr int REPLACE_CONFIRM = 573;

inline constexpr int OPEN_SLOT_PANEL = 591;
// One of the two offers shows at a time, by whether the second slot is open.
inline constexpr int SECOND_SLOT_OFFER = 601;
inline constexpr int THIRD_SLOT_OFFER = 22274;
inline constexpr std::array OPEN_SLOT_CLOSE = {597, 602};
inline constexpr int OPEN_SLOT_BUY = 599;

inline constexpr int LEVEL_UP_PANEL = 616;
inline constexpr int PRICE_GROUP = 726;
inline constexpr int TOP_LEVEL_NOTICE = 21388;
inline constexpr int PAY_GOLD = 728;
inline constexpr int GOLD_PRICE = 735;
inline constexpr int PAY_DIAMONDS = 740;
inline constexpr int DIAMOND_PRICE = 741;
inline constexpr int LEVEL_UP_CLOSE = 627;

// Children that the screen adds.
inline constexpr const char* DETAILS = "equipInfo";
// In a slot's frame, the old tile is removed by this name before a new one is added.
inline constexpr const char* TILE = "icon";

}  // namespace equiplayout
