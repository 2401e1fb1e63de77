/*
 * Sells the items offered before a run. One table gives each item's price, where its stock is kept
 * and which achievement counts its purchases. The scroll is the exception: it has no stock, and
 * buying it draws a random type into the save.
 */
#include "menu/main/ReadyItems.h"

#include <array>

#include "data/DataCompute.h"
#include "data/Random.h"
#include "data/SaveData.h"
#include "data/task.h"

namespace mainmenu {
namespace {

struct Ware {
  Price price;
  const int* stock = nullptr;
  void (*addToStock)(int) = nullptr;
  std::optional<AchievementId> achievement{};
};

// Indexed by ReadyItem, so the rows must follow its order, with the scroll's row being the one
// without stock.
constexpr std::array<Ware, ITEM_COUNT> WARES{{
    {Price::gold(500)},
    {Price::gold(500), &SaveData::_countJiSuChongCi, SaveData::setCountJiSuChongCiOffset},
    {Price::gold(800), &SaveData::_countBaoHuZhao, SaveData::setCountBaoHuZhaoOffset,
     ACH_SHIELDS_BOUGHT},
    {Price::gold(1000), &SaveData::_countSiWangChongCi, SaveData::setCountSiWangChongCiOffset,
     ACH_DEATH_SPRINTS_BOUGHT},
    {Price::diamonds(28), &SaveData::_countDianShiChengJin,
     SaveData::setCountDianShiChengJinOffset},
    {Price::diamonds(128), &SaveData::_countChaoJiChongCi, SaveData::setCountChaoJiChongCiOffset,
     ACH_SUPER_SPRINTS_BOUGHT},
    {Price::diamonds(128), &SaveData::_countDeFenJiaCheng, SaveData::setCountDeFenJiaChengOffset,
     ACH_SCORE_BOOSTS_BOUGHT},
}};

}  // namespace

Price priceOf(ReadyItem item) {
  return WARES[item].price;
}

int stockOf(ReadyItem item) {
  // Not to be called for ITEM_SCROLL, whose stock pointer is null.
  return *WARES[item].stock;
}

bool buyReadyItem(ReadyItem item) {
  const Ware& ware = WARES[item];
  // Paying comes first, so a failed payment changes neither stock nor achievements.
  if (!DataCompute::spend(ware.price)) return false;
  if (item != ITEM_SCROLL) {
    ware.addToStock(1);
    if (ware.achievement) task::setAchievementProgress(*ware.achievement, 1);
  } else if (const auto scroll = scrollOfRoll(randomFloat() * 100)) {
    SaveData::setShenMiJuanZhouType(*scroll);
  }
  return true;
}

// Walks the weights, taking each one passed off the roll. With weights of 30 and 20, a roll of 45
// leaves 15 after the first and so picks type 1. A roll beyond the sum of the weights gives no
// scroll.
std::optional<ScrollType> scrollOfRoll(float roll) {
  for (int type = 0; type < SCROLL_COUNT; ++type) {
    if (roll < SCROLL_WEIGHT[type]) return static_cast<ScrollType>(type);
    roll -= SCROLL_WEIGHT[type];
  }
  return std::nullopt;
}

}  // namespace mainmenu
