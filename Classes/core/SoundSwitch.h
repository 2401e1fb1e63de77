#pragma once

#include "engine/ui/Layout.h"

// The button that turns the sound on and off, as both the pause panel and the settings have it.

// Makes the button switch the sound and show the new state.
void bindSoundSwitch(const engine::ui::Layout& ui);

// Shows whether the sound is on.
void showSoundSwitch(const engine::ui::Layout& ui);
