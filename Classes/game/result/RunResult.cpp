/*
 * Turns the raw amounts of a run into score and winnings, and enters them in the save. The getters
 * compute afresh from params at each call. commit picks the handler for the mode, which settles
 * the score, raises records and reports task progress; the winnings are then paid in every mode.
 * Since tickets are added to the stored count, a second commit would pay them twice.
 */
#include "game/result/RunResult.h"

#include <algorithm>

#include "core/MyKTPlay.h"
#include "data/Competition.h"
#include "data/Numbers.h"
#include "data/Roster.h"
#include "data/SaveData.h"
#include "data/task.h"

namespace {

constexpr float SCORE_BOOST = 1.3f;
constexpr float PLAUSIBLE_SCORE_PER_MINUTE = 500'000;
constexpr float PLAUSIBLE_BOOSTED_SCORE_PER_MINUTE = 1'500'000;
constexpr int CLASSIC_SCORE_CAP = 99'999'999;
constexpr int EXTREME_SCORE_CAP = 9'999'999;

int truncated(float value) {
  // Drops the fraction; the step through int64_t leaves room for values too large for an int.
  return saturated(static_cast<int64_t>(value));
}

RunResult::Verdict judge(const RunResult& run, int cap) {
  const float perMinute =
      run.params.boostedRun ? PLAUSIBLE_BOOSTED_SCORE_PER_MINUTE : PLAUSIBLE_SCORE_PER_MINUTE;
  // The limit grows with playing time: 120 seconds allow 1,000,000 points, or 3,000,000 in a
  // boosted run. Anything above gives a verdict of 0 and no record. The test uses the score before
  // the cap.
  if (static_cast<float>(run.score()) > run.params.playTime * perMinute / 60) return {};
  const int score = std::min(run.score(), cap);
  // Equalling the best counts as a record here.
  return {score, score >= run.best()};
}

void raiseClassicDistance(int metres) {
  if (metres > SaveData::_farthest) SaveData::setFarthest(metres);
}

void raiseExtremeDistance(int metres) {
  if (metres > SaveData::_challenge_farthest) SaveData::setChallenge_farthest(metres);
}

RunResult::Verdict commitClassic(const RunResult& run) {
  // An implausible score comes back as 0 and cannot raise the top, while distance and gold are
  // entered all the same.
  const RunResult::Verdict verdict = judge(run, CLASSIC_SCORE_CAP);
  if (verdict.score > SaveData::_top) SaveData::setTop(verdict.score);
  task::setTaskProgress(EVENT_CLASSIC_SCORE, verdict.score);
  task::setTaskProgress(EVENT_CLASSIC_DISTANCE, run.params.distance);
  if (HERO_IS_FEMALE.at(run.params.hero)) {
    task::setTaskProgress(EVENT_CLASSIC_DISTANCE_FEMALE, run.params.distance);
  }
  task::setTaskProgress(EVENT_CLASSIC_GOLD, run.gold());
  task::setTaskProgress(EVENT_CLASSIC_GOLD_TOTAL, run.gold());
  task::setAchievementProgress(ACH_CLASSIC_SCORE, verdict.score);
  raiseClassicDistance(run.params.distance);
  return verdict;
}

RunResult::Verdict commitExtreme(const RunResult& run) {
  const RunResult::Verdict verdict = judge(run, EXTREME_SCORE_CAP);
  if (verdict.score > SaveData::_challenge_top) SaveData::setChallenge_top(verdict.score);
  task::setTaskProgress(EVENT_EXTREME_SCORE, verdict.score);
  task::setTaskProgress(EVENT_EXTREME_GOLD, run.gold());
  task::setTaskProgress(EVENT_EXTREME_GOLD_TOTAL, run.gold());
  task::setAchievementProgress(ACH_EXTREME_SCORE, verdict.score);
  raiseExtremeDistance(run.params.distance);
  return verdict;
}

RunResult::Verdict commitTreasure(const RunResult& run) {
  task::setAchievementProgress(ACH_TREASURE_DIAMONDS, run.diamonds());
  task::setAchievementProgress(ACH_TREASURE_GOLD, run.gold());
  return {};
}

RunResult::Verdict commitCompetition(const RunResult& run) {
  const RunResult::Verdict verdict{run.score(), run.score() >= run.best()};
  // From the closing hour on nothing is submitted, but the verdict is still returned and the
  // distance still saved.
  if (getLocalHour() < COMPETITION_CLOSING_HOUR) MyKTPlay::_instance->submitScore(verdict.score);
  (hasExtremeRules(run.weekday) ? raiseExtremeDistance : raiseClassicDistance)(run.params.distance);
  return verdict;
}

RunResult::Verdict commitProgress(const RunResult& run) {
  switch (run.mode) {
    case MODE_CLASSIC: return commitClassic(run);
    case MODE_EXTREME: return commitExtreme(run);
    case MODE_BONUS: return commitTreasure(run);
    case MODE_COMPETITION: return commitCompetition(run);
    default: return {};
  }
}

}  // namespace

RunResult::Goal RunResult::goal() const {
  using enum Goal;
  // Runs from Monday to Sunday and has to agree with completeRecord in the competition scenes,
  // which fills competitionValue on Monday, Thursday, Friday and Saturday. On a day where they
  // differ, a value of 0 could be ranked.
  constexpr WeekTable<Goal> GOALS{Distance, Score, Score, Distance, AirJumps, Blocks, Score};
  return mode == MODE_COMPETITION ? GOALS[weekday] : Score;
}

int RunResult::score() const {
  if (goal() != Goal::Score) return params.competitionValue;
  // The bonus raises only the points, the boost the whole sum: 1000 metres and 5000 points with a
  // bonus of 0.1 make 12,000 + 5,500 = 17,500, and about 22,750 boosted.
  const float plain = static_cast<float>(params.distance) * POINTS_PER_METRE +
                      params.performance * (1 + params.scoreBonus);
  return truncated(params.scoreBoostUsed ? plain * SCORE_BOOST : plain);
}

int RunResult::gold() const {
  return truncated(params.gold * (1 + params.goldBonus));
}

int RunResult::diamonds() const {
  return truncated(params.diamond * (1 + params.diamondBonus));
}

int RunResult::best() const {
  if (mode == MODE_COMPETITION) return MyKTPlay::_instance->own.score;
  return mode == MODE_CLASSIC ? SaveData::_top : SaveData::_challenge_top;
}

std::optional<int> RunResult::overtakenRow() const {
  if (mode != MODE_COMPETITION) return std::nullopt;
  const MyKTPlay& ranking = *MyKTPlay::_instance;
  const bool isRanked = ranking.own.rank > 0 && ranking.own.rank <= ranking.boardCount;
  // Ranks count from 1 and rows from 0, so rank 4 has three rows above it. A player who is not on
  // the board starts below its last row.
  const int rowsAbove = isRanked ? ranking.own.rank - 1 : ranking.boardCount;

  std::optional<int> passed;
  // Climbs until a row is not beaten, which relies on a board sorted from the best down. With rank
  // 4, a score of 800 and rows of 900, 700 and 600, it passes rows 2 and 1 and returns 1. A tie
  // does not pass, and no row passed gives an empty result.
  for (int row = rowsAbove - 1; row >= 0 && score() > ranking.board[row].score; --row) passed = row;
  return passed;
}

RunResult::Verdict RunResult::commit() const {
  const Verdict verdict = commitProgress(*this);
  SaveData::setGoldOffset(gold());
  SaveData::setDiamondOffset(diamonds());
  SaveData::setTicket(saturatedSum(SaveData::_ticket, params.ticket));
  return verdict;
}
