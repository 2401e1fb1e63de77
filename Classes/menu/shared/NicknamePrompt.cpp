/*
 * Asks for a name and submits it on confirming. `build` must run before anything else, since the
 * other methods use the layout it loads.
 */
#include "menu/shared/NicknamePrompt.h"

#include "core/MyKTPlay.h"
#include "core/bindButton.h"

namespace {

constexpr int TAG_CONFIRM = 1394;
constexpr int TAG_FIELD = 1860;
constexpr int PROMPT_Z = 100;

}  // namespace

void NicknamePrompt::build(engine::Node& screen, WhenEmpty whenEmpty) {
  _ui = engine::ui::Layout::load("ui/nickname.json");
  screen.addChild(_ui.root(), PROMPT_Z, "nicknameInput");
  // Holds `this`, so the prompt must not be moved or destroyed while the button can be pressed.
  bindButton(_ui.get(TAG_CONFIRM), [this, whenEmpty] {
    const std::string& name = _ui.getText(TAG_FIELD);
    if (!name.empty()) MyKTPlay::_instance->submitNickname(name);
    // An empty name is never submitted; it closes the panel only under `Closes`.
    if (!name.empty() || whenEmpty == WhenEmpty::Closes) hide();
  });
  hide();
}

void NicknamePrompt::show(std::string_view name) {
  _ui.setText(TAG_FIELD, name);
  _ui.root()->setVisible(true);
}
