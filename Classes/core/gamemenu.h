#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "core/VqScene.h"
#include "engine/gfx/Texture.h"

// Keeps the one instance of each menu screen, and moves the player between them.
namespace gamemenu {

enum MenuType : int {
  MENU_DAILY_AWARDS = 0,

  // Each request for one of these makes a new loading scene.
  MENU_LOADING = 1,
  MENU_LOAD_CLASSIC,
  MENU_LOAD_EXTREME,
  MENU_LOAD_TREASURE,
  MENU_LOAD_COMPETITION,
  MENU_LOAD_TUTORIAL,

  MENU_MAIN = 7,
  MENU_QUEST,
  MENU_ACHIEVEMENT,

  // The main menu, with a panel opened.
  MENU_MAIN_READY_CLASSIC = 10,
  MENU_MAIN_READY_EXTREME,
  MENU_MAIN_READY_TREASURE,
  MENU_MAIN_COMPETITION,

  MENU_SHOP_HERO = 14,
  MENU_SHOP_PET,
  MENU_EQUIP,
  MENU_SHOP_ITEM = 20,
  MENU_SHOP_ITEM_ALT,
  MENU_TITLE,
  MENU_ABOUT = 29,

  // The pages of the one help screen.
  MENU_HELP_01 = 30,
  MENU_HELP_02,
  MENU_HELP_03,
  MENU_HELP_04,
  MENU_HELP_05,
  MENU_HELP_06,
  MENU_HELP_07,
  MENU_HELP_08,
  MENU_HELP_09,
  MENU_HELP_10,
  MENU_HELP_11,
  MENU_HELP_12,
  MENU_HELP_13,

  MENU_DRAW = 51,
  MENU_SETTINGS,
  MENU_NOTICE,
  MENU_REWARD,
  MENU_EVENT
};

enum class RunScene {
  Classic,
  Extreme,
  Treasure,
  CompetitionClassic,
  CompetitionExtreme,
  Tutorial
};

// How to make what lives above this layer. The application hands it over at start-up.
struct Factories {
  std::function<vq::VqScene*(MenuType target)> loading{};
  std::map<MenuType, std::function<vq::VqScene*()>> screens{};
  std::map<RunScene, std::function<engine::Scene*()>> runs{};

  // Steps of the load before a run, which build things once so that their files are at hand.
  std::function<void()> warmUpResult{};
  std::function<void()> resetCoins{};
  std::function<void()> warmUpPause{};
  std::function<std::vector<engine::Texture*>()> runTextures{};
};

inline constexpr int OVERLAY_Z = 10000;
inline constexpr int DRAW_Z = 1000;  // under the toasts of the screen that the draw lies on

// The names of overlays: a help page, and a screen over the main menu.
inline constexpr std::string_view HELP_OVERLAY = "help";
inline constexpr std::string_view MENU_OVERLAY = "subMenu";

// Lets go of the screens that the factories given before had built.
void setFactories(Factories factories);
const Factories& factories();

// Builds at most one screen a call, and answers true once there is none left.
bool initMenus();

// The screen, detached from wherever it hung and re-entered with this number and callback. One that
// comes from off the stage first drops the screens left on it. A number that names no screen is
// logged and gives null; the calls below then change nothing.
vq::VqScene* getScene(MenuType type, std::function<void()> callback = {});

// The screen as it is, if it has been built.
vq::VqScene* findScene(MenuType type);

void replaceScene(MenuType type);
void pushScene(MenuType type, std::function<void()> callback = {});
void popScene();

// Adds the screen to `parent` at `OVERLAY_Z`, or the draw at `DRAW_Z`, and answers it.
vq::VqScene* showOverlay(engine::Node* parent, MenuType type, std::function<void()> callback = {},
                         std::string_view name = {});

// Lets go of every screen; `initMenus` then builds them all again.
void end();

}  // namespace gamemenu
