#include "menu/main/BadgeRules.h"

#include <algorithm>
#include <span>

#include "data/Achievements.h"
#include "data/DataCompute.h"
#include "data/Quests.h"
#include "data/SaveData.h"

namespace mainmenu {
namespace {

constexpr int LEVELS_WORTH_A_HINT = 5;
constexpr float PIECES_WORTH_A_HINT = 0.75f;

// The heroes or the pets.
struct Family {
  std::span<const int> pieceNeed;
  std::span<const int> maxLevel;
  int (*levelOf)(int);
  int (*piecesOf)(int);
  bool (*wasPrompted)(int);
  Price (*costOf)(int, int);
};

constexpr Family HEROES{HERO_PIECE_NEED,
                        HERO_MAX_LEVEL,
                        DataCompute::getHeroLv,
                        DataCompute::getHeroPiece,
                        DataCompute::isHeroPiecePrompted,
                        DataCompute::getHeroCost};
constexpr Family PETS{PET_PIECE_NEED,
                      PET_MAX_LEVEL,
                      DataCompute::getPetLv,
                      DataCompute::getPetPiece,
                      DataCompute::isPetPiecePrompted,
                      DataCompute::getPetCost};

bool canAffordLevels(const Family& family, int member) {
  const int level = family.levelOf(member);
  const int end = std::min(level + LEVELS_WORTH_A_HINT, family.maxLevel[member]);
  int gold = 0;
  for (int from = level; from < end; ++from) {
    const Price price = family.costOf(member, from);
    if (price.currency == CURRENCY_GOLD) gold += static_cast<int>(price.amount);
  }
  return gold > 0 && gold <= SaveData::_gold;
}

ShopBadge shopBadge(const Family& family, int selected) {
  bool isNearlyUnlockable = false;
  for (int member = 1; member < std::ssize(family.pieceNeed); ++member) {
    if (family.levelOf(member) >= 0) continue;
    const int pieces = family.piecesOf(member);
    const int need = family.pieceNeed[member];
    if (pieces >= need) return ShopBadge::Unlockable;
    isNearlyUnlockable |= pieces >= PIECES_WORTH_A_HINT * need && !family.wasPrompted(member);
  }
  const bool isWorthAVisit = isNearlyUnlockable || canAffordLevels(family, selected);
  return isWorthAVisit ? ShopBadge::Hint : ShopBadge::None;
}

}  // namespace

TaskBadge taskBadge() {
  TaskBadge badge = TaskBadge::AllClaimed;
  for (int slot = 0; slot < DAILY_TASK_COUNT; ++slot) {
    const int progress = DataCompute::getTaskProgress(slot);
    if (progress == TASK_CLAIMABLE) return TaskBadge::Claimable;
    if (progress >= 0) badge = TaskBadge::Open;
  }
  return badge;
}

bool hasClaimableAchievement() {
  for (int id = 1; id < ACHIEVEMENT_ID_COUNT; ++id) {
    const int tier = std::max(DataCompute::getAchievementComplete(id), 0);
    if (tier >= ACHIEVEMENT_TYPE_COUNT[id]) continue;
    if (DataCompute::getAchievementProgress(id) >= ACHIEVEMENT_VALUE[id][tier]) return true;
  }
  return false;
}

ShopBadge heroShopBadge() {
  return shopBadge(HEROES, SaveData::_selectHero);
}

ShopBadge petShopBadge() {
  return shopBadge(PETS, SaveData::_selectPet);
}

bool hasNewEquipment() {
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) {
    if (DataCompute::isEquipNew(equip)) return true;
  }
  return false;
}

}  // namespace mainmenu
