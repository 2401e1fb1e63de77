#include "menu/shared/EquipText.h"

#include "data/Equipment.h"
#include "data/Numbers.h"

namespace {

using Starts = std::array<std::string, EQUIP_PARAMETER_COUNT>;

// The texts before the first empty one.
std::vector<std::string> linesOf(const Starts& starts) {
  return {starts.begin(), std::find(starts.begin(), starts.end(), "")};
}

// Line k goes on with the value and the unit of parameter k, if the piece has one.
std::vector<std::string> linesWithValues(const Starts& starts, int equip, int level,
                                         const std::string& firstLineEnd = {}) {
  std::vector<std::string> lines = linesOf(starts);
  for (int k = 0; k < std::ssize(lines); ++k) {
    const float value = getEquipEffectValue(equip, k, level);
    if (value < 0) continue;
    lines[k] += floatToText(value) + EQUIP_EFFECT_UNIT[equip][k % 2];
    if (k == 0) lines[k] += firstLineEnd;
  }
  return lines;
}

}  // namespace

std::string equipTitle(int equip) {
  return EQUIP_GRADE[equip] + "阶 " + EQUIP_NAME[equip];
}

std::vector<std::string> buildEffectLines(int equip, int level) {
  if (level < 0) return linesOf(EQUIP_EFFECT_DESC[equip]);
  const auto& [first, firstEnd, second, third] = EQUIP_EFFECT_LINE[equip];
  return linesWithValues({first, second, third}, equip, level, firstEnd);
}

std::vector<std::string> buildNextLevelLines(int equip, int level) {
  return linesWithValues(EQUIP_NEXT_LEVEL_TEXT[equip], equip, level + 1);
}
