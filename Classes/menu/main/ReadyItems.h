#pragma once

#include <optional>

#include "data/Price.h"
#include "data/Scrolls.h"

// The rules of what is bought before a classic run.
namespace mainmenu {

enum ReadyItem : int {
  ITEM_SCROLL,
  ITEM_QUICK_SPRINT,
  ITEM_SHIELD,
  ITEM_DEATH_SPRINT,
  ITEM_GOLDEN_TOUCH,
  ITEM_SUPER_SPRINT,
  ITEM_SCORE_BOOST,
  ITEM_COUNT
};

Price priceOf(ReadyItem item);

// How many are held, of any item but the scroll.
int stockOf(ReadyItem item);

// Pays and adds the item, or shows the shortage and answers false. A scroll is drawn at random and
// replaces the one that is held.
bool buyReadyItem(ReadyItem item);

// The scroll for a roll from 0 to 100. The last percent gives none.
std::optional<ScrollType> scrollOfRoll(float roll);

}  // namespace mainmenu
