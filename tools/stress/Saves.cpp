/*
 * Makes saves by setting values through SaveData and reading the store back as a map of key to
 * text. The makers build on one another: richSave runs veteranSave and adds to it, while oldSave
 * strips a rich snapshot without touching the store again. saveKeys decides what takeSnapshot
 * looks for, so a key left out there is not captured. Of the two checks, requireStored compares
 * the store with a snapshot, and requireNoDebt reads the balances and pieces from SaveData.
 */
#include "tools/stress/Saves.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "data/DailyCap.h"
#include "data/Equipment.h"
#include "data/SaveData.h"
#include "engine/base/Store.h"
#include "tools/drive/Script.h"
#include "tools/stress/Case.h"

namespace stress {
namespace {

namespace store = engine::store;

constexpr int VETERAN_HEARTS = 10;
constexpr int RICH_HEARTS = 500;
constexpr int RICH_GOLD = 3'000'000;
constexpr int RICH_DIAMONDS = 50'000;
constexpr int RICH_STOCK = 30;
constexpr int MOST_PIECES = 45;
constexpr int MOST_ACHIEVED = 100'000;

// How the keys begin that came with versions 1, 2 and 3.
const std::vector<std::string> NEW_KEYS[SaveData::CURRENT_VERSION] = {
    {"isHelp_", "playCount"},
    {"gold", "equipLV_", "isEquipBarOpen_", "hero_", "pet_", "heroLV_03", "heroLV_04", "petLV_06",
     "petLV_07", "ticket", "lastDrawTime", "draw", "achievement_", "isHighQuality", "challenge_",
     "isTopReward", "isFristTop", "totalPlayTime"},
    {"ticketGetCount", "isPiecePrompted_", "isFirstGiftGet", "isSecondGiftGet", "flag_growTask",
     "growTaskProgress_", "flag_normalReward", "topReward", "flag_challengeHelp"}};

// The amount is a reference to SaveData's own variable, so a check reads the value of that moment
// and not the one at start-up.
struct Balance {
  const char* name;
  const int& amount;
  void (*set)(int);
};

// For a key gold with Gold as its second form, this gives "gold", SaveData::_gold and
// SaveData::setGold.
#define BALANCE(key, Key) {#key, SaveData::_##key, SaveData::set##Key},
const Balance BALANCES[] = {SAVE_BALANCES(BALANCE)};
#undef BALANCE

// A third are not owned, a third at their highest, and the rest anywhere between.
int anyLevel(std::mt19937& random, int lowest, int highest) {
  // The highest must be above 0, as it is the divisor. With 0 and 30 the choices are 0, 30 and a
  // draw from 0 to 29. That draw is made even when another choice is picked, so each call takes
  // two numbers from the generator.
  const int choices[] = {lowest, highest, static_cast<int>(random() % highest)};
  return choices[random() % std::size(choices)];
}

void writeRoster(std::mt19937& random) {
  for (int hero = 0; hero < HERO_COUNT; ++hero) {
    SaveData::heroLV.set(hero, anyLevel(random, hero == 0 ? 0 : NOT_OWNED, HERO_MAX_LEVEL[hero]));
    SaveData::hero_piece.set(hero, random() % MOST_PIECES);
  }
  for (int pet = 0; pet < PET_COUNT; ++pet) {
    SaveData::petLV.set(pet, anyLevel(random, pet == 0 ? 0 : NOT_OWNED, PET_MAX_LEVEL[pet]));
    SaveData::pet_piece.set(pet, random() % MOST_PIECES);
  }
  for (int equip = 0; equip < EQUIP_COUNT; ++equip) {
    SaveData::equipLV.set(equip, anyLevel(random, NOT_OWNED, EQUIP_MAX_LEVEL));
  }
}

// A start may also be a whole key: with "heroLV_03" in the list, heroLV_03 matches and heroLV_02
// does not.
bool startsWithAny(const std::string& key, const std::vector<std::string>& starts) {
  return std::ranges::any_of(starts, [&](const auto& start) { return key.starts_with(start); });
}

}  // namespace

Snapshot veteranSave() {
  store::close();
  SaveData::initializationData();
  SaveData::setIsFristInit(false);
  SaveData::setIsTeaching(true);
  SaveData::isHelp.fill(false);
  SaveData::setHeart(std::to_string(-VETERAN_HEARTS));
  return takeSnapshot();
}

Snapshot richSave(int seed) {
  std::mt19937 random(seed);
  // Called for what it sets in SaveData; the snapshot it returns is not needed.
  veteranSave();
  // The common stock comes first, so that it cannot overwrite the larger amounts of gold and
  // diamonds set next.
  for (const Balance& balance : BALANCES) balance.set(RICH_STOCK);
  SaveData::setGold(RICH_GOLD);
  SaveData::setDiamond(RICH_DIAMONDS);
  SaveData::setHeart(std::to_string(-RICH_HEARTS));
  writeRoster(random);
  for (int index = 0; index <= SaveData::achievement.last(); ++index) {
    SaveData::achievement.set(index, random() % MOST_ACHIEVED);
  }
  return takeSnapshot();
}

Snapshot oldSave(int version, int seed) {
  Snapshot save = richSave(seed);
  save["dataVersion"] = std::to_string(version);
  // For version 1 this strips NEW_KEYS[1] and NEW_KEYS[2], the keys of versions 2 and 3, and
  // leaves those of NEW_KEYS[0].
  for (int later = version; later < SaveData::CURRENT_VERSION; ++later) {
    std::erase_if(save,
                  [&](const auto& entry) { return startsWithAny(entry.first, NEW_KEYS[later]); });
  }
  return save;
}

const std::vector<std::string>& saveKeys() {
  static const std::vector<std::string> keys = [] {
#define NAME_KEY(type, key, Key, fresh) #key,
    std::vector<std::string> all = {SAVE_KEYS(NAME_KEY)};
#undef NAME_KEY
    for (int use = 0; use < dailycap::USE_COUNT; ++use) all.push_back(fmt::format("count{}", use));
    return all;
  }();
  return keys;
}

const std::set<std::string>& checkedKeys() {
  static const std::set<std::string> keys = [] {
    std::set<std::string> checked;
#define CHECKED_KEY(type, key, Key, fresh) \
  if (!std::is_same_v<type, std::string>) checked.insert(#key);
    SAVE_KEYS(CHECKED_KEY)
#undef CHECKED_KEY
    return checked;
  }();
  return keys;
}

Snapshot takeSnapshot() {
  Snapshot snapshot;
  for (const std::string& key : saveKeys()) {
    // An absent key is left out, which keeps it apart from a key whose text is empty.
    if (store::contains(key)) snapshot[key] = store::getString(key);
  }
  return snapshot;
}

// Keys that the snapshot lacks stay in the store as they are.
void install(const Snapshot& snapshot) {
  const store::Transaction atOnce;
  for (const auto& [key, value] : snapshot) store::setString(key, value);
}

void requireStored(const Snapshot& expected) {
  for (const auto& [key, value] : expected) {
    const std::string stored = store::getString(key, "missing");
    require(stored == value, fmt::format("{} was {}, and is {}", key, value, stored));
  }
}

void requireNoDebt() {
  for (const Balance& balance : BALANCES) {
    if (balance.amount < 0) throw drive::Failure(fmt::format("{} is negative", balance.name));
  }
  for (const SaveFamily<int>* pieces : {&SaveData::hero_piece, &SaveData::pet_piece}) {
    for (int index = pieces->first(); index <= pieces->last(); ++index) {
      if (pieces->get(index) < 0) throw drive::Failure(pieces->key(index) + " is negative");
    }
  }
}

}  // namespace stress
