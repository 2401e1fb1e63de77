#pragma once

#include <optional>

#include "data/Equipment.h"
#include "data/Price.h"

// The rules of the equipment screen, apart from its widgets.
namespace equiprules {

inline constexpr Price SECOND_SLOT_PRICE = Price::gold(8888);
inline constexpr Price THIRD_SLOT_PRICE = Price::diamonds(288);

bool isOwned(int equip);
int ownedCount();

// Every piece: those owned by grade and then by level, highest first; then the others. Ties go by
// id.
EquipTable<int> displayOrder();

// The one hero who may wear the piece, if it is not for all.
std::optional<int> exclusiveHero(int equip);

// The nearest owned hero in the direction of `step`, 1 or -1, going round; `hero` if there is none.
int nextOwnedHero(int hero, int step);

// Slots open in order, for all heroes at once.
bool isSlotOpen(int slot);
int openSlotCount();

// Pays for the first closed slot and opens it. Answers false if there is none or the price is too
// high.
bool buyNextSlot();

// The closed slot that the player owns enough pieces to fill.
std::optional<int> slotWorthOpening();

std::optional<int> slotHolding(int equip, int hero);
std::optional<int> firstFreeSlot(int hero);

// Pays for the piece's next level and raises it. Answers false at the top or if the price is too
// high.
bool buyLevel(int equip);

}  // namespace equiprules
