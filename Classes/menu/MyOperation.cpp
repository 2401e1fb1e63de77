/*
 * Builds the settings overlay in init and brings its switches into line with the saved settings at
 * each reinit. The quality button flips the saved flag and then redraws from it, so the picture
 * follows SaveData and no copy is held here.
 */
#include "menu/MyOperation.h"

#include "core/MyKTPlay.h"
#include "core/SoundSwitch.h"
#include "core/bindButton.h"
#include "core/gamemenu.h"
#include "data/SaveData.h"

namespace {

constexpr int TAG_CLOSE = 1397;
constexpr int TAG_TUTORIAL = 1419;
constexpr int TAG_ABOUT = 1422;
constexpr int TAG_NICKNAME = 41560;  // hidden while no ranking service takes names

constexpr int TAG_QUALITY = 1415;
constexpr int TAG_QUALITY_LOW = 1418;
constexpr int TAG_QUALITY_HIGH = 1417;
constexpr int TAG_QUALITY_HIGH_MARK = 1416;

}  // namespace

bool MyOperation::init() {
  if (!SubScreen::init()) return false;
  _ui = engine::ui::Layout::load("ui/setting.json");
  addChild(_ui.root(), 0, "ui");
  _nickname.build(*this, NicknamePrompt::WhenEmpty::Closes);

  bindButton(_ui.get(TAG_CLOSE), [this] { closeOverlay(); });
  bindButton(_ui.get(TAG_TUTORIAL), [this] { replayTutorial(); });
  bindButton(_ui.get(TAG_ABOUT), [this] { gamemenu::showOverlay(this, gamemenu::MENU_ABOUT); });
  bindSoundSwitch(_ui);
  bindButton(_ui.get(TAG_QUALITY), [this] {
    SaveData::setIsHighQuality(!SaveData::_isHighQuality);
    showSwitches();
  });
  // The name is read at the press, so the prompt gets the current one.
  bindButton(_ui.get(TAG_NICKNAME), [this] { _nickname.show(MyKTPlay::_instance->own.name); });
  return true;
}

void MyOperation::reinit(int menuType, std::function<void()> callback) {
  SubScreen::reinit(menuType, std::move(callback));
  showSwitches();
  // A prompt left open at an earlier showing must not come back with the settings.
  _nickname.hide();
}

void MyOperation::showSwitches() {
  showSoundSwitch(_ui);
  // Low quality shows one node and high quality two, all from the same flag, so the two states
  // exclude each other.
  _ui.setVisible(TAG_QUALITY_LOW, !SaveData::_isHighQuality);
  _ui.setVisible(TAG_QUALITY_HIGH, SaveData::_isHighQuality);
  _ui.setVisible(TAG_QUALITY_HIGH_MARK, SaveData::_isHighQuality);
}

// The main menu is kept, and would come back with the settings still over it.
void MyOperation::replayTutorial() {
  removeFromParent();
  gamemenu::replaceScene(gamemenu::MENU_LOAD_TUTORIAL);
}
