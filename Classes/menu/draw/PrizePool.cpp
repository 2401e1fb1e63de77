/*
 * Fills the board of the draw, keeps it fresh and picks winners from it. A code packs a row of
 * DRAW_PRIZE_TABLE, the type, with an item for equipment and for hero or pet pieces. Choosing a
 * prize means choosing a type first and then one of its items that the player can still use, and
 * no type is chosen that the board already has. All results go to the save through DataCompute, so
 * stored reads back what roll and replace have written.
 */
#include "menu/draw/PrizePool.h"

#include <algorithm>
#include <vector>

#include "data/DataCompute.h"
#include "data/GameLog.h"
#include "data/LocalTime.h"
#include "data/Numbers.h"
#include "data/Random.h"
#include "data/SaveData.h"
#include "menu/draw/Prizes.h"

namespace prizepool {
namespace {

constexpr int LOW_TIER_SLOTS = 7;
constexpr int LUCKY_DRAW_NUMBER = 5;
constexpr int64_t LONGEST_KEPT_RHYTHM = 999999;  // seconds; after that the hours start from now

int typeOf(int code) {
  return PrizeCode::unpack(code).type;
}

int weightOf(int code) {
  return DRAW_PRIZE_TABLE[typeOf(code)].weight;
}

bool gradeMatches(int grade, const std::string& text) {
  return text == (grade == 0 ? GRADE_SECOND : grade == 1 ? GRADE_FIRST : GRADE_TOP);
}

bool fragmentGradeMatches(PrizeKind kind, const std::string& text) {
  // The kinds of pieces alternate between hero and pet, grade by grade, so halving the distance
  // gives the grade: a distance of 3, the pet piece of the first grade, gives 3 / 2 = 1.
  return gradeMatches((kind - PRIZE_HERO_PIECE_SECOND) / 2, text);
}

// How many there are of what the prize names: pieces of equipment, heroes or pets. Else 0.
int itemCount(const Prize& prize) {
  if (prize.kind == PRIZE_EQUIP) return EQUIP_COUNT;
  return prize.isHeroPiece() ? HERO_COUNT : prize.isPetPiece() ? PET_COUNT : 0;
}

// These two are for prizes that name an item.
bool isWanted(const Prize& prize) {
  // A level below 0 means that the player does not own the thing yet. Pieces also stop being
  // wanted once there are enough of them, even if the hero or pet is not yet owned.
  const int id = prize.item;
  if (prize.kind == PRIZE_EQUIP) return DataCompute::getEquipLv(id) < 0;
  if (prize.isHeroPiece()) {
    return DataCompute::getHeroLv(id) < 0 && DataCompute::getHeroPiece(id) < HERO_PIECE_NEED[id];
  }
  return DataCompute::getPetLv(id) < 0 && DataCompute::getPetPiece(id) < PET_PIECE_NEED[id];
}

bool suitsItsType(const Prize& prize) {
  const int id = prize.item;
  if (prize.kind == PRIZE_EQUIP) {
    // For equipment the table's amount is a grade and not a number of pieces.
    return gradeMatches(prize.amount, EQUIP_GRADE[id]) && EQUIP_SOURCE_TEXT[id] == EQUIP_SOURCE_BOX;
  }
  return fragmentGradeMatches(prize.kind, prize.isHeroPiece() ? HERO_GRADE[id] : PET_GRADE[id]);
}

// The codes of the type that may be offered now.
std::vector<int> offersOf(int type) {
  const int items = itemCount(Prize::of(type));
  // A type without items is its own code and is on offer at all times.
  if (items == 0) return {type};
  std::vector<int> codes;
  for (int item = 0; item < items; ++item) {
    const int code = PrizeCode{type, item}.packed();
    if (suitsItsType(Prize::of(code)) && isWanted(Prize::of(code))) codes.push_back(code);
  }
  return codes;
}

void promiseFifthDrawPrize(Codes& codes) {
  // The prize is put on the board only while the fifth draw is still to come and the player has a
  // use for it. It takes the place of the first high-tier code, which exists because roll has put
  // three on the board.
  const bool isDue = SaveData::_drawCount < LUCKY_DRAW_NUMBER && !needRefresh(FIFTH_DRAW_PRIZE);
  if (!isDue || std::ranges::count(codes, FIFTH_DRAW_PRIZE) > 0) return;
  *std::ranges::find_if(codes, isHighTier) = FIFTH_DRAW_PRIZE;
}

int64_t secondsSinceRoll() {
  return getLocalTime() - DataCompute::getLastDrawTime();
}

}  // namespace

Codes stored() {
  Codes codes;
  for (int slot = 0; slot < DRAW_SLOT_COUNT; ++slot) codes[slot] = DataCompute::getDrawBar(slot);
  return codes;
}

int getRandomPrizeIndex(bool highTier, std::span<const int> present) {
  const int first = highTier ? FIRST_HIGH_TIER_TYPE : 0;
  const int end = highTier ? DRAW_PRIZE_TYPE_COUNT : FIRST_HIGH_TIER_TYPE;
  std::vector<int> types;
  for (int type = first; type < end; ++type) {
    // Types are compared, not codes, so two pieces of the same type but for different heroes
    // cannot stand side by side.
    const bool isPresent = std::ranges::count(present, type, typeOf) > 0;
    if (!isPresent && !offersOf(type).empty()) types.push_back(type);
  }
  // Each type has the same chance, however many items it offers. The list cannot run dry on a
  // board of seven low and three high prizes, as 25 low types and 9 high ones need no item.
  const int type = randomElement(types);
  return itemCount(Prize::of(type)) == 0 ? type : randomElement(offersOf(type));
}

bool needRefresh(int code) {
  // The type is checked first because Prize::of uses it as an index into the table.
  if (code < 0 || typeOf(code) >= DRAW_PRIZE_TYPE_COUNT) return true;
  const Prize prize = Prize::of(code);
  const int items = itemCount(prize);
  return items > 0 && (prize.item >= items || !isWanted(prize));
}

void roll() {
  Codes codes{LESSON_PRIZE};
  // While the lesson is on, slot 0 keeps LESSON_PRIZE and the loop starts behind it. Otherwise
  // that code is overwritten at once.
  for (int i = SaveData::_isHelp_06 ? 1 : 0; i < DRAW_SLOT_COUNT; ++i) {
    codes[i] = getRandomPrizeIndex(i >= LOW_TIER_SLOTS, std::span(codes).first(i));
  }
  // Without the shuffle the high tier would always lie in slots 7 to 9.
  for (int& code : codes) std::swap(code, codes[randomInt(DRAW_SLOT_COUNT - 1)]);
  promiseFifthDrawPrize(codes);
  for (int slot = 0; slot < DRAW_SLOT_COUNT; ++slot) {
    const auto [type, item] = PrizeCode::unpack(codes[slot]);
    gameLog.debug("{} , {}", type, item);
    DataCompute::setDrawBar(slot, codes[slot]);
  }
}

void replace(int slot) {
  const Codes codes = stored();
  // An empty slot has no tier of its own. It makes up what the high tier lacks, if anything.
  const bool highTier = codes[slot] == NO_PRIZE ? std::ranges::count_if(codes, isHighTier) <
                                                      DRAW_SLOT_COUNT - LOW_TIER_SLOTS
                                                : isHighTier(codes[slot]);
  DataCompute::setDrawBar(slot, getRandomPrizeIndex(highTier, codes));
}

void bringUpToDate() {
  const int64_t age = secondsSinceRoll();
  if (age < SECONDS_PER_HOUR) {
    for (int slot = 0; slot < DRAW_SLOT_COUNT; ++slot) {
      if (needRefresh(DataCompute::getDrawBar(slot))) replace(slot);
    }
    return;
  }
  // Whole hours missed are dropped and the rest is kept: after 8000 seconds, 8000 % 3600 = 800
  // have passed of the new hour, and 2800 are left.
  const int64_t intoTheHour = age > LONGEST_KEPT_RHYTHM ? 0 : age % SECONDS_PER_HOUR;
  SaveData::setLastDrawTime(std::to_string(getLocalTime() - intoTheHour));
  roll();
}

int secondsLeft() {
  return std::max(saturated(SECONDS_PER_HOUR - secondsSinceRoll()), 0);
}

int slotOfTicket(const Codes& codes, int ticket) {
  int slot = 0;
  while (ticket > weightOf(codes[slot])) ticket -= weightOf(codes[slot++]);
  return slot;
}

int pickWinner(const Codes& codes) {
  int weights = 0;
  for (int code : codes) weights += weightOf(code);
  // randomInt starts at 0 and includes its bound, so this makes tickets from 1 to the sum.
  int winner = slotOfTicket(codes, randomInt(weights - 1) + 1);

  const auto fixOn = [&](int code) {
    const auto found = std::ranges::find(codes, code);
    if (found != codes.end()) winner = static_cast<int>(found - codes.begin());
  };
  // A prize that is not on the board leaves the weighted winner as it is. The lesson comes last
  // and so overrules the fifth draw.
  if (SaveData::_drawCount == LUCKY_DRAW_NUMBER - 1) fixOn(FIFTH_DRAW_PRIZE);
  if (SaveData::_isHelp_06) fixOn(LESSON_PRIZE);
  return winner;
}

}  // namespace prizepool
