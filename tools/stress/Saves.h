#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// The saves that the ordeals start from, and what must hold of a save afterwards.
namespace stress {

using Snapshot = std::map<std::string, std::string>;

// These three are made in the store, so call them before a save is opened.

// Past every lesson, with nothing to spend.
Snapshot veteranSave();

// The same with much of everything, at levels that follow from the seed.
Snapshot richSave(int seed);

// A rich save as that version left it: without the keys that later versions brought.
Snapshot oldSave(int version, int seed);

// Every key that the game reads.
const std::vector<std::string>& saveKeys();

// Those that the loading reads as a number or a truth value, and reports when it cannot.
const std::set<std::string>& checkedKeys();

// What the store holds under those keys, and the way back.
Snapshot takeSnapshot();
void install(const Snapshot& snapshot);

// Throws unless the store holds all of this, and says where it differs.
void requireStored(const Snapshot& expected);

// Throws if the player owes money, tickets, items or pieces.
void requireNoDebt();

}  // namespace stress
