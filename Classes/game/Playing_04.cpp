#include "game/Playing_04.h"

#include "core/bindButton.h"
#include "data/SaveData.h"
#include "engine/ui/LayoutLoader.h"

namespace {

constexpr std::string_view HELP_NAME = "help";
constexpr int HELP_CLOSE_BUTTON = 48595;

}  // namespace

Playing_04* Playing_04::create(run::RunRules rules) {
  return started(engine::make<Playing_04>(std::move(rules)));
}

void Playing_04::update(float dt) {
  if (SaveData::_flag_challengeHelp) return showChallengeHelp();
  ExtremeRun::update(dt);
}

void Playing_04::showChallengeHelp() {
  if (getChildByName(HELP_NAME)) return;
  Node* help = engine::ui::loadLayout("ui/Ui_jfms.json");
  bindButton(help->findByTag(HELP_CLOSE_BUTTON), [this] { closeChallengeHelp(); });
  addChild(help, run::z::RULES_PANEL, HELP_NAME);
}

void Playing_04::closeChallengeHelp() {
  SaveData::setFlag_challengeHelp(false);
  removeChildrenByName(HELP_NAME);
}
