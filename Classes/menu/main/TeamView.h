#pragma once

#include "engine/ui/Layout.h"

// The chosen hero and pet on the main menu, and the bonuses that they bring.
namespace mainmenu {

void showTeam(const engine::ui::Layout& ui);

// Sets the hero afloat, anew.
void floatHero(const engine::ui::Layout& ui);

}  // namespace mainmenu
