#pragma once

#include <string>
#include <vector>

// What the screens say about a piece of equipment.

// "特阶 五彩挂饰".
std::string equipTitle(int equip);

// Up to three lines: a description at `NOT_OWNED`, else the effects with their values at `level`.
std::vector<std::string> buildEffectLines(int equip, int level);

// Up to three lines with the values of the level after `level`.
std::vector<std::string> buildNextLevelLines(int equip, int level);
