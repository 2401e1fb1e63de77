#pragma once

#include <array>
#include <span>

#include "data/PrizeCode.h"

// The ten prizes on the board of the lucky draw, which live in the save: how they are chosen, when
// they are renewed, and which of them a draw wins.
namespace prizepool {

using Codes = std::array<int, DRAW_SLOT_COUNT>;

Codes stored();

// A code of the tier that can still be won, and whose type none of `present` has.
int getRandomPrizeIndex(bool highTier, std::span<const int> present);

// Whether the code is no prize at all, or one that the player has no more use for.
bool needRefresh(int code);

// Stores ten new prizes: seven of the low tier and three of the high, shuffled.
void roll();

// Stores a new prize of the same tier in the slot.
void replace(int slot);

// For the opening of the draw: a new pool if the hour is over, else new prizes for stale slots.
void bringUpToDate();

// Until the pool is due to be rolled again; 0 once it is.
int secondsLeft();

// The slot that a ticket from 1 to the sum of the slots' weights falls on.
int slotOfTicket(const Codes& codes, int ticket);

// By weight, unless the lesson or the fifth draw fixes the prize.
int pickWinner(const Codes& codes);

}  // namespace prizepool
