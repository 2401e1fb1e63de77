#include "game/ModeMenu.h"

#include "data/SaveData.h"

using namespace gamemenu;

MenuType menuOfMode(e_gameMode mode) {
  switch (mode) {
    // The help page that is still due explains the plain menu, so no panel may cover that.
    case MODE_CLASSIC: return SaveData::_isHelp_04 ? MENU_MAIN : MENU_MAIN_READY_CLASSIC;
    case MODE_EXTREME: return MENU_MAIN_READY_EXTREME;
    case MODE_COMPETITION: return MENU_MAIN_COMPETITION;
    default: return MENU_MAIN;
  }
}
