#include "core/SoundSwitch.h"

#include "core/bindButton.h"
#include "data/SaveData.h"

namespace {

constexpr int TAG_SOUND = 1400;
constexpr int TAG_SOUND_ON = 1406;
constexpr int TAG_SOUND_OFF = 1404;
constexpr int TAG_SOUND_OFF_MARK = 1401;

}  // namespace

void bindSoundSwitch(const engine::ui::Layout& ui) {
  // The button lives under the root, so it must not hold the root alive.
  bindButton(ui.get(TAG_SOUND), [root = ui.root()] {
    sound::changeSoundState();
    showSoundSwitch(root);
  });
}

void showSoundSwitch(const engine::ui::Layout& ui) {
  ui.setVisible(TAG_SOUND_ON, SaveData::_isBGM);
  ui.setVisible(TAG_SOUND_OFF, !SaveData::_isBGM);
  ui.setVisible(TAG_SOUND_OFF_MARK, !SaveData::_isBGM);
}
