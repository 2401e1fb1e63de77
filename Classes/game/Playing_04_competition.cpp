#include "game/Playing_04_competition.h"

#include "data/LocalTime.h"

Playing_04_competition* Playing_04_competition::create(run::RunRules rules) {
  return started(engine::make<Playing_04_competition>(std::move(rules)));
}

// On its other day the score is ranked, which the result scene works out.
void Playing_04_competition::completeRecord(EndParameters& record) {
  const Weekday day = getWeekday();
  if (day == THURSDAY) record.competitionValue = record.distance;
  if (day == SATURDAY) record.competitionValue = _world.tally.brokenBlocks;
}
