/*
 * Runs the extreme frame, except while the help flag is set: each frame then stops after making
 * sure that the rules panel is up.
 */
#include "game/Playing_04.h"

#include "core/ExtremeRules.h"
#include "data/SaveData.h"

namespace {

constexpr std::string_view HELP_NAME = "help";

}  // namespace

Playing_04* Playing_04::create(run::RunRules rules) {
  return started(engine::make<Playing_04>(std::move(rules)));
}

void Playing_04::update(float dt) {
  if (SaveData::_flag_challengeHelp) return showChallengeHelp();
  ExtremeRun::update(dt);
}

void Playing_04::showChallengeHelp() {
  // The lookup by name keeps later frames from stacking a second panel.
  if (!getChildByName(HELP_NAME)) addExtremeRules(*this, run::z::RULES_PANEL, HELP_NAME);
}
