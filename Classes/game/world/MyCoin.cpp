/*
 * Creates, recycles and changes collectibles, and rations pieces and tickets by chance. `create`
 * takes a parentless coin from the pool or makes a new one; `init` and `reinit` then draw a piece
 * where the kind asks for it and set the picture to match. The odds, the count of pieces and the
 * pool are shared by the whole file, so `initCoins` must run before a run's first coin.
 */
#include "game/world/MyCoin.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/eff.h"
#include "data/DataCompute.h"
#include "data/Random.h"
#include "data/SaveData.h"
#include "game/world/ItemSheet.h"
#include "game/world/Placement.h"

using namespace engine;

namespace {

struct KindRow {
  std::string_view name;
  Size size;
  int score;
  std::string_view frame;  // of a piece, the start of its name
};

// Indexed by `MyCoin::Kind`, so a row must stand at the place of its enumerator.
constexpr std::array<KindRow, MyCoin::KIND_COUNT> KINDS{{
    {"gold", {40, 40}, 10, "money_00"},
    {"silver", {40, 40}, 5, "money_01"},
    {"copper", {40, 40}, 2, "money_02"},
    {"diamond", {62, 48}, 1, "diamond_00"},
    {"bgold", {118, 112}, 5, "money_03"},
    {"sgold", {59, 56}, 1, "money_09"},
    {"character", {116, 116}, 1, "map_chip_0"},
    {"pet", {116, 116}, 1, "map_chip_2"},
    {"ticket", {116, 116}, 1, "map_free"},
    {"gold1", {30, 30}, 10, "money_04"},
    {"silver1", {30, 30}, 5, "money_05"},
    {"copper1", {30, 30}, 2, "money_06"},
    {"diamond1", {43, 34}, 1, "diamond_03"},
    {"bgold1", {83, 78}, 5, "money_07"},
    {"sgold1", {47, 45}, 1, "money_08"},
}};

// Copies one field out of the rows, chosen by a member pointer, which lets the public arrays share
// a single table.
template <class T>
constexpr auto columnOf(T KindRow::*field) {
  std::array<T, MyCoin::KIND_COUNT> column;
  std::ranges::transform(KINDS, column.begin(), field);
  return column;
}

// Chances are in percent, and a roll runs from 0 to 99.
constexpr int HIGHEST_ROLL = 99;
constexpr int BASE_PIECE_CHANCE = 5;
constexpr int FIRST_PIECE_CHANCE_STEP = 3;
constexpr int PIECES_PER_RUN = 5;
constexpr std::array TICKET_CHANCE{5, 3, 1};  // by the tickets found today

// How often a piece draw picks a character that lacks pieces, by the character's grade.
constexpr int TOP_GRADE_WEIGHT = 1;
constexpr int FIRST_GRADE_WEIGHT = 3;
constexpr int SECOND_GRADE_WEIGHT = 10;
constexpr int THIRD_GRADE_WEIGHT = 15;

// Until `initCoins` sets it, a chance of 0 means that no piece roll can hit.
int pieceChance = 0;
int pieceChanceStep = 0;
int piecesSpawned = 0;
std::vector<Handle<MyCoin>> coinPool;

bool rolls(int percent) {
  // A chance of 5 wins on the rolls 0 to 4, which is 5 in 100.
  return randomInt(HIGHEST_ROLL) < percent;
}

// The heroes or the pets, as a piece draw sees them.
struct Roster {
  std::span<const std::string> grades;
  std::span<const int> piecesNeeded;
  int (*levelOf)(int);
  int (*piecesOf)(int);
  int foundInRuns;  // the others take their share of a draw, but grant nothing

  int weightOf(int i) const {
    // One that is owned, or whose pieces are complete, drops out of the draw.
    if (levelOf(i) > NOT_OWNED || piecesOf(i) >= piecesNeeded[i]) return 0;
    if (grades[i] == GRADE_TOP) return TOP_GRADE_WEIGHT;
    if (grades[i] == GRADE_FIRST) return FIRST_GRADE_WEIGHT;
    return grades[i] == GRADE_SECOND ? SECOND_GRADE_WEIGHT : THIRD_GRADE_WEIGHT;
  }

  int pick() const {
    int total = 0;
    for (int i = 0; i < std::ssize(grades); ++i) total += weightOf(i);
    // Must return before the draw, whose upper bound would otherwise be -1.
    if (total == 0) return MyCoin::NO_PIECE;

    int draw = randomInt(total - 1);
    // Walks the weights until the draw is used up. With weights 3, 10 and 15 and `foundInRuns` 2,
    // draws 0 to 2 give index 0, 3 to 12 give index 1, and 13 to 27 grant nothing.
    for (int i = 0; i < foundInRuns; ++i) {
      draw -= weightOf(i);
      if (draw < 0) return i;
    }
    return MyCoin::NO_PIECE;
  }
};

int drawPieceFrom(const Roster& roster) {
  // At the limit no roll is made, so the odds stay as they are.
  if (piecesSpawned >= PIECES_PER_RUN) return MyCoin::NO_PIECE;
  const bool hit = rolls(pieceChance);
  MyCoin::resetprobability(hit);
  if (!hit) return MyCoin::NO_PIECE;
  // Counted before the pick, so a hit that grants nothing still uses up one of the five.
  ++piecesSpawned;
  return roster.pick();
}

}  // namespace

const std::array<std::string_view, MyCoin::KIND_COUNT> MyCoin::TYPE_NAME = columnOf(&KindRow::name);
const std::array<Size, MyCoin::KIND_COUNT> MyCoin::TYPE_SIZE = columnOf(&KindRow::size);
const std::array<int, MyCoin::KIND_COUNT> MyCoin::TYPE_SCORE = columnOf(&KindRow::score);

MyCoin* MyCoin::create(int kind, Vec2 position) {
  // A coin without a parent counts as free. A new coin therefore has to be added to a node before
  // the next call, or that call may hand out the same one.
  const auto spare =
      std::ranges::find_if(coinPool, [](MyCoin* coin) { return !coin->getParent(); });
  if (spare != coinPool.end()) return (*spare)->reinit(kind, position) ? spare->get() : nullptr;

  MyCoin* coin = engine::create<MyCoin>(kind, position);
  if (coin) coinPool.emplace_back(coin);
  return coin;
}

MyCoin* MyCoin::create(int kind, const MapObject& record) {
  return create(kind, centreOnRecord(record, TYPE_SIZE.at(kind)));
}

void MyCoin::initCoins() {
  coinPool.clear();
  pieceChance = BASE_PIECE_CHANCE;
  pieceChanceStep = FIRST_PIECE_CHANCE_STEP;
  piecesSpawned = 0;
}

std::string MyCoin::frameOf(int kind, int piece) {
  std::string frame(KINDS.at(kind).frame);
  // Character pictures count from 1 and pet pictures from 0: piece 0 gives "map_chip_01.png" for a
  // character and "map_chip_20.png" for a pet.
  if (kind == COIN_CHARACTER) frame += std::to_string(piece + 1);
  if (kind == COIN_PET) frame += std::to_string(piece);
  return frame + ".png";
}

bool MyCoin::init(int kind, Vec2 position) {
  if (!VqNode::init(kind, position, TYPE_SIZE.at(kind))) return false;
  drawPiece();
  // Returning false here makes `create` answer null, and the coin never enters the pool.
  if (isEmptyPiece() || (kind == COIN_TICKET && !isTicketAppear())) return false;
  addImg();
  return true;
}

bool MyCoin::reinit(int kind, Vec2 position) {
  // Refused before anything changes, so the spare coin stays free with its old look.
  if (kind == COIN_TICKET && !isTicketAppear()) return false;
  // A plain coin of the same kind keeps its picture, while a piece is drawn anew each time.
  if (kind != type || isPiece()) become(kind);
  attracted = false;
  setPosition(position);
  // A flash left from an earlier `setType` must not show on the recycled coin.
  removeChildrenByName("change");
  return !isEmptyPiece();
}

void MyCoin::setType(int kind, bool withEffect) {
  if (kind == type) return;
  become(kind);
  if (!withEffect || !SaveData::_isHighQuality) return;
  Node* flash = eff::getEffect(eff::EFF_CHANGE);
  flash->setLifted(true);
  addChild(flash, 1, "change");
}

void MyCoin::become(int kind) {
  type = kind;
  // The order matters: the draw reads `type`, and `addImg` needs the `pieceId` that the draw
  // leaves.
  drawPiece();
  setContentSize(TYPE_SIZE.at(kind));
  addImg();
}

void MyCoin::addImg() {
  removeChildrenByName("img");
  // An empty piece stays without a picture.
  if (!isEmptyPiece()) addChild(createItemSprite(frameOf(type, pieceId)), 0, "img");
}

void MyCoin::drawPiece() {
  pieceId = NO_PIECE;
  if (type == COIN_CHARACTER) setCharacterType();
  if (type == COIN_PET) setPetType();
}

bool MyCoin::setCharacterType() {
  // The last value is a count, so the heroes up to and including `HERO_HUAXINGHEN` can be granted.
  pieceId = drawPieceFrom({HERO_GRADE, HERO_PIECE_NEED, DataCompute::getHeroLv,
                           DataCompute::getHeroPiece, HERO_HUAXINGHEN + 1});
  return pieceId != NO_PIECE;
}

bool MyCoin::setPetType() {
  pieceId = drawPieceFrom(
      {PET_GRADE, PET_PIECE_NEED, DataCompute::getPetLv, DataCompute::getPetPiece, PET_MOUSE + 1});
  return pieceId != NO_PIECE;
}

bool MyCoin::isTicketAppear() {
  const int found = SaveData::_ticketGetCount;
  // With none found the chance is 5 percent, then 3, then 1; from the third ticket on the index is
  // past the table and none appears.
  return found >= 0 && found < std::ssize(TICKET_CHANCE) && rolls(TICKET_CHANCE[found]);
}

void MyCoin::resetprobability(bool hit) {
  // Misses raise the chance from 5 to 8, 11 and 14. A hit puts it back to 5 and shortens the step
  // from 3 to 2, so it then climbs by 7 and 9; the step does not fall below 1.
  pieceChance = hit ? BASE_PIECE_CHANCE : pieceChance + pieceChanceStep;
  if (hit) pieceChanceStep = std::max(pieceChanceStep - 1, 1);
}
