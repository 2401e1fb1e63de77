/*
 * Puts up the rules panel and wires its close button, which records the reading and removes the
 * panel.
 */
#include "core/ExtremeRules.h"

#include "core/bindButton.h"
#include "data/SaveData.h"
#include "engine/ui/Layout.h"

namespace {

constexpr int TAG_CLOSE = 48595;

void closeChallengeHelp(engine::Node* panel) {
  // False stands for read. addExtremeRules does not look at the flag, so that is up to its
  // callers.
  SaveData::setFlag_challengeHelp(false);
  panel->removeFromParent();
}

}  // namespace

engine::Node* addExtremeRules(engine::Node& parent, int zOrder, std::string_view name) {
  const auto rules = engine::ui::Layout::load("ui/Ui_jfms.json");
  bindButton(rules.get(TAG_CLOSE), [panel = rules.root()] { closeChallengeHelp(panel); });
  parent.addChild(rules.root(), zOrder, name);
  return rules.root();
}
