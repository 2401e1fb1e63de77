/*
 * Upgrades an old save in the store, one version at a time. Each step gives the keys that its
 * version introduces their starting values, and converts or caps older ones. The steps write
 * through the setters of `SaveData`, and `SaveData::init` loads all fields afterwards.
 */
#include "data/SaveMigration.h"

#include <array>
#include <span>

#include "data/Equipment.h"
#include "data/PrizeCode.h"
#include "data/SaveData.h"
#include "engine/base/Store.h"

namespace store = engine::store;

// The fields are not loaded yet, so a step that needs an old value reads the store.
namespace {

void addHelpPages() {
  SaveData::isHelp.fill(1, 13, false);
  SaveData::setPlayCount(0);
}

void turnDiamondsIntoGold() {
  // The diamonds must be read before the next line clears them: 300 diamonds become 300 gold and 0
  // diamonds.
  SaveData::setGold(store::getInt("diamond"));
  SaveData::setDiamond(0);
}

void addEquipment() {
  SaveData::equipLV.fill(NOT_OWNED);
  // Level 0 means owned, so this has to follow the fill, which would take the piece away again.
  SaveData::equipLV.set(LESSON_EQUIP, 0);
  SaveData::isEquipBarOpen.fill(false);
  for (const SaveFamily<int>& slots : SaveData::hero_equip) slots.fill(NO_EQUIP);
}

void widenRoster() {
  SaveData::heroLV.fill(3, 4, NOT_OWNED);
  SaveData::petLV.fill(6, 7, NOT_OWNED);
  SaveData::hero_piece.fill(0);
  SaveData::pet_piece.fill(0);
}

void addLuckyDraw() {
  SaveData::setTicket(0);
  SaveData::setLastDrawTime("0");
  SaveData::drawBar.fill(NO_PRIZE);
  SaveData::setDrawCount(0);
}

void addMetaGame() {
  turnDiamondsIntoGold();
  addEquipment();
  widenRoster();
  addLuckyDraw();
  SaveData::taskType.fill(3, 7, 0);
  SaveData::taskProgress.fill(3, 7, 0);
  SaveData::achievement.fill(0);
  SaveData::setIsHighQuality(true);
  SaveData::setChallenge_top(0);
  SaveData::setChallenge_farthest(0);
  SaveData::setIsTopReward(false);
  SaveData::isHelp.fill(14, 21, true);
  SaveData::setIsFristTop(true);
  SaveData::setTotalPlayTime(0);
}

// `caps` runs parallel to `levels` from index 0. A hero 0 stored at 35 is cut to 29; lower levels,
// including -1, are left unwritten.
void capLevels(const SaveFamily<int>& levels, std::span<const int> caps) {
  for (int index = 0; const int cap : caps) {
    if (store::getInt(levels.key(index)) > cap) levels.set(index, cap);
    ++index;
  }
}

void addEvents() {
  capLevels(SaveData::heroLV, HERO_MAX_LEVEL);
  capLevels(SaveData::petLV, PET_MAX_LEVEL);
  SaveData::setTicketGetCount(0);
  SaveData::isPiecePrompted_hero.fill(false);
  SaveData::isPiecePrompted_pet.fill(false);
  SaveData::setIsFirstGiftGet(false);
  SaveData::setIsSecondGiftGet(false);
  SaveData::setFlag_growTask(0);
  SaveData::growTaskProgress.fill(0);
  SaveData::setFlag_normalReward(0);
  SaveData::setTopReward(0);
  SaveData::setFlag_challengeHelp(true);
}

constexpr std::array STEP_FROM_VERSION = {addHelpPages, addMetaGame, addEvents};
// Raising `CURRENT_VERSION` without adding a step fails to compile.
static_assert(STEP_FROM_VERSION.size() == SaveData::CURRENT_VERSION);

}  // namespace

void migrateSave(int version) {
  for (; version < SaveData::CURRENT_VERSION; ++version) {
    const store::Transaction wholeOrNothing;
    STEP_FROM_VERSION[version]();
    // Shares the step's transaction, so an interrupted step runs again from its old version. Were
    // the two separate, a repeated `addMetaGame` could find the diamonds already cleared and set
    // the gold to 0.
    SaveData::setDataVersion(version + 1);
  }
}
