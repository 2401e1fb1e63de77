/*
 * Fills the widgets of the result layout, found by tags and names that have to match the layout
 * file. load comes first: it picks the widget that carries the score, hides the panels that appear
 * later and zeroes the tallies. The caller then animates by calling the show methods with growing
 * numbers or changing scales, and slideRankUpRows once per frame.
 */
#include "game/result/ResultView.h"

#include <fmt/core.h>

#include "core/Portraits.h"
#include "data/Numbers.h"
#include "data/Roster.h"
#include "data/SaveData.h"

using namespace engine;

namespace {

constexpr int TAG_TITLE_CLASSIC = 14662;
constexpr int TAG_TITLE_EXTREME = 14663;
constexpr int TAG_TITLE_TREASURE = 14665;
constexpr int TAG_TITLE_COMPETITION = 83856;

constexpr int TAG_BEST_PANEL = 14667;
constexpr int TAG_BEST = 14668;
constexpr int TAG_SCORE = 14670;
constexpr int TAG_TREASURE_SCORE = 14674;
constexpr int TAG_COMPETITION_PANEL = 83860;
constexpr int TAG_COMPETITION_SCORE = 83864;
// Indexed by RunResult::Goal, so the order has to follow that enum: Score, Distance, AirJumps,
// Blocks.
constexpr std::array TAGS_BY_GOAL{83867, 83868, 83869, 83870};

constexpr int TAG_DISTANCE = 14672;
constexpr int TAG_POINTS = 14676;
constexpr int TAG_GOLD = 14677;
constexpr int TAG_DIAMONDS = 14679;
constexpr int TAG_TICKETS = 14681;
constexpr int TAG_PIECE_TRAY = 14682;

constexpr int TAG_BONUS_PANEL = 14654;
constexpr int TAG_SCORE_BONUS = 14655;
constexpr int TAG_GOLD_BONUS = 14656;
constexpr int TAG_NEW_RECORD = 14658;

constexpr int TAG_RUNNERS = 14640;
constexpr int TAG_TALLIES = 14657;
constexpr int TAG_RANK_UP = 15476;

constexpr Vec2 SLOT_CENTRE{35, 35};
constexpr float PIECE_SCALE = 0.5f;

// A row of the rank-up panel: its tags, and the heights between which it slides.
struct RankRow {
  int row, rank, score, name, nameShadow, avatar;
  float fromY, toY;
};

// The player's row rises from 296 to 346 while the rival's sinks from 169 to 110, which widens the
// gap from 127 to 236.
constexpr RankRow OWN_ROW{15477, 15574, 15483, 15482, 15480, 15479, 296, 346};
constexpr RankRow RIVAL_ROW{15586, 15593, 15591, 15590, 15589, 15588, 169, 110};

// Adds a new avatar and returns the row to its starting height at each call, so fill a row once
// for each layout loaded.
void fillRow(const ui::Layout& ui, const RankRow& tags, const PlayerData& player) {
  ui.setText(tags.rank, player.rank);
  ui.setText(tags.score, player.score);
  ui.setText(tags.name, player.name);
  ui.setText(tags.nameShadow, player.name);
  Sprite* avatar = getHead(HEAD_AVATAR, player.id);
  avatar->setPosition(SLOT_CENTRE);
  ui.get(tags.avatar)->addChild(avatar);
  ui.get(tags.row)->setPositionY(tags.fromY);
}

// Eases out, then lands exactly. A gap of -59 gives a step of -2.95 and a gap of 50 a step of 5;
// from 4 the row moves by 1 until the gap is at most 1.5, and the last step closes it. A gap of 0
// gives 0, so further calls change nothing.
float approachStep(float gap) {
  if (std::abs(gap) > 50) return gap / 20;
  if (std::abs(gap) > 5) return gap / 10;
  return std::abs(gap) > 1.5f ? std::copysign(1.0f, gap) : gap;
}

// Splits the code into kind and index: 201 is pet 1 and gives chip_21.png, 103 is hero 3 and gives
// chip_02.png through the table, and 0 gives no frame.
std::optional<std::string> frameOfPiece(int piece) {
  const int index = piece % 100;
  if (piece - index == EndParameters::PET_PIECE) return fmt::format("chip_2{}.png", index);
  if (piece - index != EndParameters::HERO_PIECE) return std::nullopt;
  constexpr HeroTable<int> CHIP_OF_HERO{0, 1, 3, 2, 4};
  return fmt::format("chip_0{}.png", CHIP_OF_HERO.at(index));
}

}  // namespace

void ResultView::load(const RunResult& run) {
  _ui = ui::Layout::load("ui/over.json");
  // Chosen before showMode, which shows the best panel only if the plain score widget is in use.
  _scoreTag = run.mode == MODE_BONUS         ? TAG_TREASURE_SCORE
              : run.mode == MODE_COMPETITION ? TAG_COMPETITION_SCORE
                                             : TAG_SCORE;
  showRunners(run.params.hero);
  showMode(run);
  for (int tag : {TAG_BONUS_PANEL, TAG_NEW_RECORD, TAG_RANK_UP}) _ui.setVisible(tag, false);
  _ui.setVisible(TAG_PIECE_TRAY, true);

  // best() reads the stored record, which a commit can raise, so this is the old best only if load
  // runs before the commit.
  showBest(run.best());
  showScore(0);
  showDistance(0);
  showPoints(0);
  showWinnings(0, 0, 0);
}

void ResultView::showRunners(int hero) const {
  // Widget names count from 1 and heroes from 0: hero 0 shows nj_1.
  for (int i = 0; i < HERO_COUNT; ++i) _ui.setVisible(fmt::format("nj_{}", i + 1), i == hero);
  for (int i = 0; i < PET_COUNT; ++i) {
    // The pet is read from the save, not from the run; a selection outside the range shows none.
    _ui.setVisible(fmt::format("pet_{}", i + 1), i == SaveData::_selectPet);
  }
}

void ResultView::showMode(const RunResult& run) const {
  _ui.setVisible(TAG_TITLE_CLASSIC, run.mode == MODE_CLASSIC);
  _ui.setVisible(TAG_TITLE_EXTREME, run.mode == MODE_EXTREME);
  _ui.setVisible(TAG_TITLE_TREASURE, run.mode == MODE_BONUS);
  _ui.setVisible(TAG_TITLE_COMPETITION, run.mode == MODE_COMPETITION);

  _ui.setVisible(TAG_BEST_PANEL, _scoreTag == TAG_SCORE);
  _ui.setVisible(TAG_TREASURE_SCORE, run.mode == MODE_BONUS);
  _ui.setVisible(TAG_COMPETITION_PANEL, run.mode == MODE_COMPETITION);
  _ui.setVisible(TAG_COMPETITION_SCORE, run.mode == MODE_COMPETITION);
  const int goalTag = TAGS_BY_GOAL[static_cast<size_t>(run.goal())];
  for (int tag : TAGS_BY_GOAL) _ui.setVisible(tag, tag == goalTag);
}

void ResultView::showScore(int score) const {
  _ui.setText(_scoreTag, score);
}

void ResultView::showBest(int score) const {
  _ui.setText(TAG_BEST, score);
}

void ResultView::showDistance(int metres) const {
  _ui.setText(TAG_DISTANCE, metres);
}

void ResultView::showPoints(int points) const {
  _ui.setText(TAG_POINTS, points);
}

void ResultView::showWinnings(int gold, int diamonds, int tickets) const {
  _ui.setText(TAG_GOLD, gold);
  _ui.setText(TAG_DIAMONDS, diamonds);
  _ui.setText(TAG_TICKETS, tickets);
}

void ResultView::showBonuses(const EndParameters& params, float scale) const {
  // Bonuses are fractions, so 0.1 is shown as 10 percent.
  _ui.setText(TAG_SCORE_BONUS, "得分 + " + floatToText(params.scoreBonus * 100) + "%");
  _ui.setText(TAG_GOLD_BONUS, "金币 + " + floatToText(params.goldBonus * 100) + "%");
  _ui.setVisible(TAG_BONUS_PANEL, true);
  _ui.get(TAG_BONUS_PANEL)->setScale(scale);
}

void ResultView::showNewRecord(float scale) const {
  _ui.setVisible(TAG_NEW_RECORD, true);
  _ui.get(TAG_NEW_RECORD)->setScale(scale);
}

void ResultView::showPieces(const EndParameters& params) const {
  frames::addSheet("ui/chip.plist");
  for (size_t slot = 0; slot < params.pieces.size(); ++slot) {
    const std::optional<std::string> frame = frameOfPiece(params.pieces[slot]);
    // An empty slot is skipped, not closed up: later pieces keep their own panels.
    if (!frame) continue;
    Sprite* chip = Sprite::createWithSpriteFrameName(*frame);
    chip->setPosition(SLOT_CENTRE);
    chip->setScale(PIECE_SCALE);
    _ui.get(fmt::format("Panel_10_{}", slot))->addChild(chip);
  }
}

void ResultView::showRankUp(int rank, int score, const PlayerData& rival) const {
  // The back button is hidden too, so it cannot be used while the rank-up panel is up.
  for (int tag : {TAG_RUNNERS, TAG_BONUS_PANEL, TAG_TALLIES, TAG_BACK}) _ui.setVisible(tag, false);
  _ui.setVisible(TAG_RANK_UP, true);
  const PlayerData& own = MyKTPlay::_instance->own;
  fillRow(_ui, OWN_ROW, {own.id, rank, score, MyKTPlay::_instance->ownName()});
  // The rival drops one place: if the player takes rank 4, the rival is shown at 5.
  fillRow(_ui, RIVAL_ROW, {rival.id, rank + 1, rival.score, rival.name});
}

void ResultView::slideRankUpRows() const {
  if (!_ui.isVisible(TAG_RANK_UP)) return;
  for (const RankRow& tags : {OWN_ROW, RIVAL_ROW}) {
    Node* row = _ui.get(tags.row);
    // The step depends on the gap and not on time, so the slide's speed follows the frame rate.
    row->setPositionY(row->getPositionY() + approachStep(tags.toY - row->getPositionY()));
  }
}
