// What a loaded save may hold in the values that the game uses as indexes or spends.

#include <algorithm>
#include <charconv>
#include <limits>

#include "data/Competition.h"
#include "data/Equipment.h"
#include "data/GameLog.h"
#include "data/PrizeCode.h"
#include "data/Quests.h"
#include "data/SaveData.h"
#include "data/Scrolls.h"

namespace {

constexpr int NO_LIMIT = std::numeric_limits<int>::max();

// Meant for identifiers, where the nearest valid number would be an unrelated thing. With five
// heroes, a `selectHero` of 7 becomes hero 0, not hero 4.
int orElse(int value, int least, int most, int fallback) {
  return value >= least && value <= most ? value : fallback;
}

// The first hero and the first pet are always owned.
int rosterLevel(int level, int index, int highest) {
  // Hero 0 at -1 is raised to 0, hero 1 at -5 becomes -1, and hero 1 at 99 drops to its highest
  // level, 39.
  return std::clamp(level, index == 0 ? 0 : NOT_OWNED, highest);
}

int scrollType(int type) {
  // The alias 19 equals `SCROLL_COUNT`, so the range check below would discard it as no scroll at
  // all. It has to be translated first.
  if (type == SCROLL_GOLDEN_TOUCH_ALIAS) return SCROLL_GOLDEN_TOUCH;
  return orElse(type, 0, SCROLL_COUNT - 1, SCROLL_NONE);
}

int prizeCode(int code) {
  const PrizeCode prize = PrizeCode::unpack(code);
  const bool exists = code >= 0 && prize.type < DRAW_PRIZE_TYPE_COUNT && prize.item < EQUIP_COUNT;
  return exists ? code : NO_PRIZE;
}

// Changes only the field, so the warning returns at each start until a setter writes that key.
void correct(std::string_view key, int& field, int sound) {
  if (field == sound) return;
  gameLog.warning("the saved \"{}\" of {} is out of range, and is read as {}", key, field, sound);
  field = sound;
}

// The hearts and the clocks are whole numbers kept as text.
void correctNumberText(std::string_view key, std::string& field) {
  int64_t value = 0;
  const char* end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  // `stop == end` rejects trailing text such as "12a", and `error` catches numbers too large for
  // 64 bits. A negative number passes.
  if (!field.empty() && stop == end && error == std::errc{}) return;
  gameLog.warning("the saved \"{}\" of \"{}\" is not a whole number, and is read as 0", key, field);
  field.assign(1, '0');
}

}  // namespace

void SaveData::confineValues() {
  correctNumberText("heart", _heart);
  correctNumberText("lastBonusTime", _lastBonusTime);
  correctNumberText("lastDrawTime", _lastDrawTime);
  correct("selectHero", _selectHero, orElse(_selectHero, 0, HERO_COUNT - 1, 0));
  correct("selectPet", _selectPet, orElse(_selectPet, 0, PET_COUNT - 1, 0));
  correct("shenMiJuanZhouType", _shenMiJuanZhouType, scrollType(_shenMiJuanZhouType));
  correct("topReward", _topReward, std::clamp(_topReward, 0, COMPETITION_TIER_COUNT));
  correct("timeReward", _timeReward, std::max(_timeReward, 0));
  correct("loginDays", _loginDays, std::max(_loginDays, 0));
#define FORGIVE_DEBT(key, Key) correct(#key, _##key, std::max(_##key, 0));
  SAVE_BALANCES(FORGIVE_DEBT)
#undef FORGIVE_DEBT

  const auto confine = [](const SaveFamily<int>& family, auto sound) {
    // Counting starts at the family's first index, not at 0, so that `sound` looks up the right
    // row of its table.
    for (int index = family.first(); const auto& [key, field] : family._members) {
      correct(key, *field, sound(*field, index++));
    }
  };
  confine(heroLV,
          [](int level, int hero) { return rosterLevel(level, hero, HERO_MAX_LEVEL[hero]); });
  confine(petLV, [](int level, int pet) { return rosterLevel(level, pet, PET_MAX_LEVEL[pet]); });
  confine(equipLV, [](int level, int) {
    // Clamping a level that is too low to `EQUIP_UNSEEN` would give the player the piece, so it
    // becomes `NOT_OWNED` instead. With `NO_LIMIT` as the upper end, a level that is too high
    // stays owned and is cut to the maximum.
    return std::min(orElse(level, EQUIP_UNSEEN, NO_LIMIT, NOT_OWNED), EQUIP_MAX_LEVEL);
  });
  for (const SaveFamily<int>& slots : hero_equip) {
    confine(slots, [](int equip, int) { return orElse(equip, 0, EQUIP_COUNT - 1, NO_EQUIP); });
  }
  confine(taskType, [](int type, int) { return orElse(type, 0, QUEST_TYPE_COUNT - 1, 0); });
  // The floor is -2 and not 0, because -1 and -2 mark a task as claimable or claimed.
  confine(taskProgress, [](int progress, int) { return std::max(progress, TASK_CLAIMED); });
  for (const SaveFamily<int>* counts : {&achievement, &hero_piece, &pet_piece}) {
    confine(*counts, [](int count, int) { return std::max(count, 0); });
  }
  confine(drawBar, [](int code, int) { return prizeCode(code); });
}
