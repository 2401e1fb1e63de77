#include "game/Playing_competition.h"

#include "data/LocalTime.h"
#include "game/run/StartItems.h"

Playing_competition* Playing_competition::create(run::RunRules rules) {
  return started(engine::make<Playing_competition>(std::move(rules)));
}

void Playing_competition::startRun() {
  ClassicRun::startRun();
  run::startLoadoutSprint(_world);
}

void Playing_competition::update(float dt) {
  if (openFrame(dt)) playFrame(dt);
}

// On its other days the score is ranked, which the result scene works out.
void Playing_competition::completeRecord(EndParameters& record) {
  const Weekday day = getWeekday();
  if (day == MONDAY) record.competitionValue = record.distance;
  if (day == FRIDAY) record.competitionValue = _world.tally.airJumps;
}
