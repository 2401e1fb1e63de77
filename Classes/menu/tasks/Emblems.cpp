/*
 * Maps daily events, achievements and growth tasks to frame names. Each overload uses its
 * enumerator as an index into a table, with no range check at run time, so the tables must keep
 * the order of their enumerations. The assertions catch a wrong number of entries when compiling,
 * but not two that are swapped.
 */
#include "menu/tasks/Emblems.h"

#include <fmt/core.h>

#include <array>
#include <string_view>

namespace {

// Each list follows the order of its enumeration.
// clang-format off
constexpr auto DAILY_TASKS = std::to_array<std::string_view>({
    "gate", "score", "flag", "hero_1", "gold", "scroll", "dragon", "sprint", "ingot",  // classic
    "hourglass", "score", "gold", "crystal", "ingot", "magnet",                        // extreme
    "hero_0", "pet_0", "sack", "ticket", "gear", "present"});

// Names may repeat, since several achievements share one picture. The size is deduced from the
// entries; were it written out, missing ones would become empty strings and the assertion below
// would notice nothing.
constexpr auto ACHIEVEMENTS = std::to_array<std::string_view>({
    "cup", "calendar", "gate", "score", "flag", "jump", "hook",                 // classic
    "sprint", "magnet", "giant", "flight", "ladder", "dragon", "dragon", "spirit",
    "sack", "gem", "ingot",                                                     // treasure
    "hourglass", "score", "crystal", "bolt",                                    // extreme
    "ladder", "flight", "bolt", "spirit", "score", "shield",                    // items bought
    "change", "scroll", "flag",                                                 // items used
    "hero_0", "hero_1", "hero_2", "pet_1", "pet_2", "pet_3", "chest", "gear",   // the collection
    "gold", "gem", "ticket", "present"});

constexpr auto GROWTH_TASKS = std::to_array<std::string_view>({
    "gate", "dragon", "shield",
    "hourglass", "flag", "crystal",
    "hero_0", "pet_0", "gear",
    "score", "calendar", "cup",
    "chest", "ticket"});
// clang-format on

static_assert(DAILY_TASKS.size() == EVENT_ONLINE_GIFTS + 1);
// The table starts at ACH_TIERS_CLAIMED, so that value is subtracted here and again in the lookup.
static_assert(ACHIEVEMENTS.size() == ACHIEVEMENT_ID_COUNT - ACH_TIERS_CLAIMED);
static_assert(GROWTH_TASKS.size() == GROW_DRAWS + 1);

// For example, "gate" becomes "emblem_gate.png".
std::string frameOf(std::string_view emblem) {
  return fmt::format("emblem_{}.png", emblem);
}

}  // namespace

std::string emblemOf(TaskEvent event) {
  return frameOf(DAILY_TASKS[event]);
}

std::string emblemOf(AchievementId id) {
  return frameOf(ACHIEVEMENTS[id - ACH_TIERS_CLAIMED]);
}

std::string emblemOf(GrowKind task) {
  return frameOf(GROWTH_TASKS[task]);
}
