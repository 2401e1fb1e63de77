/*
 * Answers the equipment screen's questions about ownership, order and slots straight from the
 * saved data, and makes its purchases. Nothing is cached here, so an answer holds for the moment
 * of the call. The two purchases check that there is something to buy, then spend, and open the
 * slot or raise the level only once the spending succeeds.
 */
#include "menu/equip/EquipRules.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "data/DataCompute.h"
#include "data/SaveData.h"

namespace equiprules {
namespace {

// Lower goes first.
std::pair<int, int> rankOf(int equip) {
  enum Group { TOP, FIRST, OTHER, MISSING };
  const std::string& grade = EQUIP_GRADE[equip];
  const Group owned = grade == GRADE_TOP ? TOP : grade == GRADE_FIRST ? FIRST : OTHER;
  // Pairs compare by group first, so a top-grade piece of level 0 goes before a first-grade one of
  // level 3; the minus sign puts higher levels first.
  return {isOwned(equip) ? owned : MISSING, -DataCompute::getEquipLv(equip)};
}

std::optional<int> findSlot(int equip, int hero, int slotCount) {
  for (int slot = 0; slot < slotCount; ++slot) {
    if (DataCompute::getEquipped(slot, hero) == equip) return slot;
  }
  return std::nullopt;
}

}  // namespace

bool isOwned(int equip) {
  return DataCompute::getEquipLv(equip) >= 0;
}

int ownedCount() {
  int count = 0;
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) count += isOwned(equip);
  return count;
}

EquipTable<int> displayOrder() {
  EquipTable<int> order;
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, rankOf);
  return order;
}

std::optional<int> exclusiveHero(int equip) {
  for (int hero = 0; hero < HERO_COUNT; ++hero) {
    // Matches the last line of the description exactly, so a change to that wording alone makes
    // the piece count as free for all.
    if (EQUIP_EFFECT_DESC[equip].back() == HERO_NAME[hero] + "才能使用") return hero;
  }
  return std::nullopt;
}

int nextOwnedHero(int hero, int step) {
  for (int distance = 1; distance < HERO_COUNT; ++distance) {
    // Adding HERO_COUNT keeps the sum above zero when going back: from hero 0 with step -1, the
    // first try is the last hero.
    const int other = (hero + HERO_COUNT + step * distance) % HERO_COUNT;
    if (DataCompute::getHeroLv(other) >= 0) return other;
  }
  return hero;
}

bool isSlotOpen(int slot) {
  return slot == 0 || SaveData::isEquipBarOpen.get(slot);
}

int openSlotCount() {
  int count = 0;
  while (count < EQUIP_SLOT_COUNT && isSlotOpen(count)) ++count;
  return count;
}

bool buyNextSlot() {
  const int slot = openSlotCount();
  if (slot == EQUIP_SLOT_COUNT) return false;
  if (!DataCompute::spend(slot == 1 ? SECOND_SLOT_PRICE : THIRD_SLOT_PRICE)) return false;
  SaveData::isEquipBarOpen.set(slot, true);
  return true;
}

std::optional<int> slotWorthOpening() {
  const int slot = openSlotCount();
  if (slot == EQUIP_SLOT_COUNT || ownedCount() <= slot) return std::nullopt;
  return slot;
}

std::optional<int> slotHolding(int equip, int hero) {
  return findSlot(equip, hero, EQUIP_SLOT_COUNT);
}

std::optional<int> firstFreeSlot(int hero) {
  // A free slot is one that holds NO_EQUIP; closed slots are left out of the search.
  return findSlot(NO_EQUIP, hero, openSlotCount());
}

bool buyLevel(int equip) {
  const int level = DataCompute::getEquipLv(equip);
  if (level >= EQUIP_MAX_LEVEL) return false;
  if (!DataCompute::spend(DataCompute::getEquipCost(equip, level))) return false;
  DataCompute::setEquipLv(equip, 1);
  return true;
}

}  // namespace equiprules
