/*
 * Fills one row widget of the leaderboard. The position is turned into a board entry or, failing
 * that, the own one, and the own entry is then updated from the save. Each row holds two looks
 * with the same widget names inside, one for the player and one for rivals; only the matching one
 * is shown and filled. Row widgets are used again for other positions, so each call has to replace
 * what the last one left.
 */
#include "menu/main/LeaderboardRow.h"

#include "core/MyKTPlay.h"
#include "core/Portraits.h"
#include "data/DataCompute.h"
#include "data/SaveData.h"

using namespace engine;

namespace mainmenu {
namespace {

constexpr const char* OWN_LOOK = "us";
constexpr const char* RIVAL_LOOK = "other";
constexpr const char* RANK_TEXT = "4_999";
constexpr const char* NAME_TEXT = "wanjiaming";
constexpr const char* SCORE_TEXT = "wanjiafenshu";
constexpr const char* HERO_LEVEL_TEXT = "AtlasLabel_26";
constexpr const char* PET_LEVEL_TEXT = "AtlasLabel_26_0";
constexpr const char* PORTRAITS = "paimin";

constexpr int LAST_SHOWN_RANK = 9999;

constexpr Vec2 AVATAR_PLACE{140, 49};
constexpr Vec2 HERO_PLACE{460, 49};
constexpr Vec2 PET_PLACE{530, 49};
constexpr float AVATAR_SCALE = 9.0f / 7;

const PlayerData& entryAt(int position) {
  const MyKTPlay& ranking = *MyKTPlay::_instance;
  // The bound is tested first, so that the board is not read past its end. A negative id marks a
  // slot without a player.
  const bool isListed = position < MyKTPlay::BOARD_SIZE && ranking.board[position].id >= 0;
  return isListed ? ranking.board[position] : ranking.own;
}

// The own row goes by the save, which may be ahead of the board.
PlayerData asOwn(PlayerData player) {
  player.heroIndex = SaveData::_selectHero;
  // Needs the hero index from the line before, or the level would belong to the hero on the board.
  player.heroLevel = DataCompute::getHeroLv(player.heroIndex);
  player.petIndex = SaveData::_selectPet;
  player.petLevel = DataCompute::getPetLv(player.petIndex);
  if (player.name.empty()) player.name = MyKTPlay::_instance->ownName();
  return player;
}

// Exactly one of the five marks is visible for any rank: 2 shows "silver", 4 to 9999 show the
// number, and 0 or 10000 show "out_side".
void showRank(const ui::Layout& look, int rank) {
  look.setVisible("gold", rank == 1);
  look.setVisible("silver", rank == 2);
  look.setVisible("cuprum", rank == 3);
  look.setVisible("out_side", rank < 1 || rank > LAST_SHOWN_RANK);
  look.setVisible(RANK_TEXT, rank > 3 && rank <= LAST_SHOWN_RANK);
  look.setText(RANK_TEXT, rank);
}

void showPortraits(Node* holder, const PlayerData& player) {
  const auto add = [holder](HeadType type, int kind, Vec2 place) {
    Sprite* head = getHead(type, kind);
    head->setPosition(place);
    holder->addChild(head, 0, "head");
    return head;
  };
  // Without this, the portraits of the row's earlier player would stay beneath the new ones.
  holder->removeChildrenByName("head");
  add(HEAD_AVATAR, player.id, AVATAR_PLACE)->setScale(AVATAR_SCALE);
  add(HEAD_HERO, player.heroIndex, HERO_PLACE);
  add(HEAD_PET, player.petIndex, PET_PLACE);
}

}  // namespace

void fillLeaderboardRow(const ui::Layout& row, int position) {
  const PlayerData& entry = entryAt(position);
  const bool isOwn = entry.id == MyKTPlay::_instance->own.id;
  // A copy, so the changes made by asOwn do not reach the shared board.
  const PlayerData player = isOwn ? asOwn(entry) : entry;
  row.setVisible(OWN_LOOK, isOwn);
  row.setVisible(RIVAL_LOOK, !isOwn);

  const ui::Layout look = row.sub(isOwn ? OWN_LOOK : RIVAL_LOOK);
  showRank(look, player.rank);
  look.setText(NAME_TEXT, player.name);
  look.setText(SCORE_TEXT, player.score);
  // Levels count from 0 but are shown from 1.
  look.setText(HERO_LEVEL_TEXT, player.heroLevel + 1);
  look.setText(PET_LEVEL_TEXT, player.petLevel + 1);
  showPortraits(look.get(PORTRAITS), player);
}

}  // namespace mainmenu
