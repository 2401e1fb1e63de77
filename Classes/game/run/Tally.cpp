/*
 * Adds up a run's winnings and pushes the changed numbers to the labels that the run's rules name.
 * Distance and points are kept as floats, so small gains per frame are not lost; the HUD and
 * `record` cut them to whole numbers.
 */
#include "game/run/Tally.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "data/SaveData.h"

namespace run {
namespace {

constexpr int BOOSTED_RUN_METRES = 10;

}  // namespace

int Totals::powerUpCount() const {
  // The end of a range is exclusive, hence the 1 that lets `ITEM_BIG` count too.
  return std::reduce(itemCounts.begin(), itemCounts.begin() + MyItem::ITEM_BIG + 1);
}

Tally::Tally(Stage& stage) : _stage(stage) {
  const HudLayout& layout = stage.rules.hud;
  for (const int label : {layout.pointsLabel, layout.metresLabel, layout.ticketsLabel}) {
    if (label != HudLayout::NONE) stage.hud.setText(label, 0);
  }
}

void Tally::setDistanceOffset(float px) {
  distance += px / PX_PER_METRE;
  const int metres = static_cast<int>(distance);
  // The label is written when the whole metre changes: going from 12.4 to 12.9 leaves it alone,
  // reaching 13.1 sets it.
  if (std::exchange(_shownDistance, metres) == metres) return;
  _stage.hud.setText(_stage.rules.hud.metresLabel, metres);
}

void Tally::setPerformanceOffset(float points) {
  performance += _stage.isFever ? points * _stage.loadout.feverScoreScale : points;
  _stage.hud.setText(_stage.rules.hud.pointsLabel, static_cast<int>(performance));
}

void Tally::setTicketOffset(int amount) {
  SaveData::setTicketGetCountOffset(1);
  tickets += amount;
  _stage.hud.setText(_stage.rules.hud.ticketsLabel, tickets);
}

void Tally::score(engine::Vec2 point, float points, float multiplier) {
  _stage.effects.showNumber(point, ShowNumber::SHOW_SCORE, static_cast<int>(points), multiplier);
  // `NO_MULTIPLIER` is a marker and must not be multiplied in. The fever scale comes on top in
  // `setPerformanceOffset`, so the floating number does not include it.
  setPerformanceOffset(multiplier == ShowNumber::NO_MULTIPLIER ? points : points * multiplier);
}

void Tally::notePiece(int code) {
  // A 0 marks a free slot. Once the slots are full, further codes are dropped.
  const auto empty = std::ranges::find(pieces, 0);
  if (empty != pieces.end()) *empty = code;
}

EndParameters Tally::record() const {
  return {.distance = static_cast<int>(distance),
          .performance = static_cast<int>(performance),
          .gold = gold,
          .diamond = diamonds,
          .ticket = tickets,
          .scoreBonus = _stage.loadout.scoreBonus,
          .goldBonus = _stage.loadout.goldBonus,
          .diamondBonus = _stage.loadout.diamondBonus,
          .hero = _stage.hero.type,
          .boostedRun = boostedSprintMetres > BOOSTED_RUN_METRES,
          .playTime = _stage.playTime,
          .pieces = pieces};
}

}  // namespace run
