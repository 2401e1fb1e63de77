#pragma once

#include <span>

#include "data/DailyCap.h"
#include "engine/ui/Layout.h"
#include "menu/shared/BoxOdds.h"

// Selling an equipment box, in two steps a frame apart. Toasts and the popup go on `screen`.
namespace equipbox {

// A box as one screen sells it, with the tags of its widgets there.
struct Offer {
  Box box;
  dailycap::Use use;
  int button;
  int soldOutMark;
};

void showSoldOutMarks(const engine::ui::Layout& ui, std::span<const Offer> offers);

// Takes one of the day's uses, then pays and draws. Answers `NO_PRIZE`, with nothing paid, when the
// day's uses, the box's stock or the diamonds have run out.
int buy(const Offer& offer, engine::Node* screen);

// Grants what `buy` answered and shows it in the reward popup. `NO_PRIZE` does nothing.
void handOver(int prize, engine::Node* screen);

}  // namespace equipbox
